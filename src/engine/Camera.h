#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

struct Ray {
  glm::vec3 origin;
  glm::vec3 direction;  // unit length
};

// A perspective camera looking along its node's -Z. Screen points are canvas pixels with the
// origin at the bottom left (y up); UI points have the origin at the screen centre.
class Camera : public Component {
 public:
  float fieldOfView = 45.0f;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 500.0f;
  bool isMain = true;

  // A camera dropped without being disabled (a scene reset) must not stay in the list.
  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;
  // The first enabled main camera, newest first.
  static Camera* Main();

  glm::mat4 View() const;
  glm::mat4 Projection() const;
  // x, y in screen pixels; z the distance in front of the camera (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;

  static glm::vec2 ScreenToUI(glm::vec2 screen);
  static glm::vec2 UIToScreen(glm::vec2 ui);
};

}  // namespace engine
