/*
 * Turns the node a little each frame, scaled by frame time, about its own up axis or the world's.
 */
#include "game/board/RotateEarth.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

void RotateEarth::Update() {
  engine::Node* n = node();
  const float angle = glm::radians(m_RotateSpeed * engine::Time::deltaTime);
  if (m_RotateSpace == Space::Self) {
    n->localRotation = glm::normalize(n->localRotation * glm::angleAxis(angle, glm::vec3(0, 1, 0)));
    return;
  }
  glm::quat parent(1, 0, 0, 0);
  for (const engine::Node* p = n->parent(); p; p = p->parent()) parent = p->localRotation * parent;
  // localRotation is relative to the parent, so the world's up axis must first be brought into the
  // parent's frame.
  const glm::vec3 axis = glm::inverse(parent) * glm::vec3(0, 1, 0);
  n->localRotation = glm::normalize(glm::angleAxis(angle, axis) * n->localRotation);
}

}  // namespace game
