/*
 * Keeps a list of enabled cameras, from which Main picks, and converts between world, screen and
 * UI points. WorldToScreenPoint applies View and then Projection; ScreenPointToRay runs the same
 * product backwards, so both follow the current canvas height.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cams;
  return cams;
}
}  // namespace

Camera::~Camera() { std::erase(Cameras(), this); }

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }

Camera* Camera::Main() {
  auto& c = Cameras();
  // Enabling appends to the list, so walking it backwards meets the newest camera first.
  for (auto it = c.rbegin(); it != c.rend(); ++it)
    if ((*it)->isMain) return *it;
  return nullptr;
}

glm::mat4 Camera::View() const { return glm::inverse(node()->WorldMatrix()); }

glm::mat4 Camera::Projection() const {
  return glm::perspective(glm::radians(fieldOfView), kCanvasWidth / CanvasHeight(), nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 view = View() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = Projection() * view;
  const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
  const glm::vec2 ndc = glm::vec2(clip) / w;
  // Maps -1..1 to the canvas: x of 0 lands at 360. View z is negative in front of the camera,
  // hence the sign change.
  return {(ndc.x * 0.5f + 0.5f) * kCanvasWidth, (ndc.y * 0.5f + 0.5f) * CanvasHeight(), -view.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  const glm::vec2 ndc(screen.x / kCanvasWidth * 2.0f - 1.0f, screen.y / CanvasHeight() * 2.0f - 1.0f);
  const glm::mat4 inv = glm::inverse(Projection() * View());
  // Two points under the same pixel, at depths -1 and 1, give the line; the ray starts at the
  // first, not at the camera's own position.
  glm::vec4 a = inv * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 b = inv * glm::vec4(ndc, 1.0f, 1.0f);
  const glm::vec3 pa = glm::vec3(a) / a.w, pb = glm::vec3(b) / b.w;
  return {pa, glm::normalize(pb - pa)};
}

glm::vec2 Camera::ScreenToUI(glm::vec2 s) { return s - glm::vec2(kCanvasWidth, CanvasHeight()) * 0.5f; }
glm::vec2 Camera::UIToScreen(glm::vec2 u) { return u + glm::vec2(kCanvasWidth, CanvasHeight()) * 0.5f; }

}  // namespace engine
