#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game::runner {

// Keeps the camera at its starting offset from the rider, centred on the track.
class Camerafollow : public engine::Component {
 public:
  engine::Node* player = nullptr;
  glm::vec3 offset{0};

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game::runner
