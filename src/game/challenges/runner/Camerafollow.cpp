#include "game/challenges/runner/Camerafollow.h"

#include "engine/Node.h"
#include "engine/Random.h"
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
  if (shakeLeft_ > 0) {
    shakeLeft_ -= engine::Time::deltaTime;
    // A jolt of half a percent of the view, as big at any distance the camera keeps.
    const float reach = kShakeAmp * glm::length(offset);
    node()->localPosition +=
        glm::vec3(engine::Random::Range(-reach, reach), engine::Random::Range(-reach, reach), 0.0f);
  }
}

}  // namespace game::runner
