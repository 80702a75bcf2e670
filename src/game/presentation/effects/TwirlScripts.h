#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace game {

// A full-screen twirl: while enabled, every frame is drawn turned by `angle` degrees about
// `center`, fading out towards `radius` (all in 0..1 of the frame).
class TwirlScripts : public engine::Component {
 public:
  glm::vec2 radius{0.3f, 0.3f};
  glm::vec2 center{0.5f, 0.5f};
  float angle = 0;

  void LateUpdate() override;
  void OnDisable() override;
};

}  // namespace game
