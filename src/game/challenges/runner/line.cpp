/*
 * Works out one bar's position, rotation and length from two nodes' world positions in every late
 * update.
 */
#include "game/challenges/runner/line.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Node.h"

namespace game::runner {

void line::LateUpdate() {
  if (!cubeBottom || !cubeTop || !lr || !lr->parent()) return;
  const glm::mat4 toLocal = glm::inverse(lr->parent()->WorldMatrix());
  const glm::vec3 a = glm::vec3(toLocal * glm::vec4(cubeBottom->WorldPosition(), 1.0f));
  const glm::vec3 b = glm::vec3(toLocal * glm::vec4(cubeTop->WorldPosition(), 1.0f));
  const glm::vec3 d = b - a;
  const float len = glm::length(d);
  // Ends that coincide give no direction, and the division by len would fail, so the last pose
  // stays.
  if (len < 1e-4f) return;
  lr->localPosition = (a + b) * 0.5f;
  // Turns the bar's z axis onto the direction, so the length goes into the z scale.
  lr->localRotation = glm::quat(glm::vec3(0, 0, 1), d / len);
  lr->localScale = {0.08f, 0.08f, len};
}

}  // namespace game::runner
