#pragma once
#include "engine/Component.h"

namespace engine {
class Image;
}

namespace game {

// The start view's picture of the animal to catch: the player's highest animal, drawn large.
class ChallengeCameraScript : public engine::Component {
 public:
  engine::Image* animalRawImage = nullptr;
  void Start() override;
};

}  // namespace game
