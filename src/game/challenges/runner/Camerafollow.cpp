#include "game/challenges/runner/Camerafollow.h"

#include "engine/Node.h"
#include "engine/Time.h"

namespace game::runner {

void Camerafollow::Start() {
  if (!player) return;
  offset = node()->localPosition - player->localPosition;
  offset.z -= 4.0f;
}

void Camerafollow::LateUpdate() {
  if (!player) return;
  glm::vec3 p = player->localPosition + offset;
  // Eases from a little nearer towards the offset depth: the camera trails a touch behind.
  const glm::vec3 from(0.0f, p.y, p.z - 2.0f), to(0.0f, p.y, player->localPosition.z + offset.z);
  node()->localPosition = glm::mix(from, to, 2.0f * engine::Time::fixedDeltaTime);
}

}  // namespace game::runner
