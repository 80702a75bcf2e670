#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game::runner {

// Keeps the camera at its starting offset from the rider, centred on the track, and shakes it
// a little while asked (the rope's throw).
class Camerafollow : public engine::Component {
 public:
  static constexpr float kShakeAmp = 0.005f;  // of the view's height

  engine::Node* player = nullptr;
  glm::vec3 offset{0};

  void Start() override;
  void LateUpdate() override;
  void Shake(float seconds) { shakeLeft_ = seconds; }

 private:
  float shakeLeft_ = 0;
};

}  // namespace game::runner
