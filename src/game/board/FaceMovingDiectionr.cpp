/*
 * Compares the node's world position with the last frame's and eases its forward axis towards the
 * movement. The result is worked out in world space and converted back to a local rotation.
 */
#include "game/board/FaceMovingDiectionr.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Node.h"

namespace game {

namespace {
// Each ancestor's rotation is multiplied on the left, ending with the root's.
glm::quat WorldRotationOf(const engine::Node* n) {
  glm::quat q(1, 0, 0, 0);
  for (const engine::Node* p = n; p; p = p->parent()) q = p->localRotation * q;
  return q;
}
}  // namespace

// Without this the first Update would take the distance from the origin for a movement.
void FaceMovingDiectionr::Start() { lastPos = node()->WorldPosition(); }

glm::vec3 FaceMovingDiectionr::Forward() const { return WorldRotationOf(node()) * glm::vec3(0, 0, 1); }

void FaceMovingDiectionr::Update() {
  engine::Node* n = node();
  const glm::vec3 pos = n->WorldPosition();
  const glm::vec3 moved = pos - lastPos;
  lastPos = pos;
  // Normalizing a zero movement would give NaN, so a resting object keeps its rotation.
  if (glm::dot(moved, moved) < 1e-12f) return;
  moveDir = glm::normalize(moved);
  // For a movement at right angles this mix of 0.9 old and 0.1 new turns about 6 degrees in the
  // frame.
  const glm::vec3 forward = Forward() + (moveDir - Forward()) * 0.1f;
  if (glm::dot(forward, forward) < 1e-12f) return;
  const glm::vec3 f = glm::normalize(forward);
  glm::vec3 r = glm::cross(glm::vec3(0, 1, 0), f);
  // A vertical forward has no cross product with the up axis, so X stands in.
  if (glm::dot(r, r) < 1e-10f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  const glm::quat world = glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
  const glm::quat parent = n->parent() ? WorldRotationOf(n->parent()) : glm::quat(1, 0, 0, 0);
  n->localRotation = glm::normalize(glm::inverse(parent) * world);
}

}  // namespace game
