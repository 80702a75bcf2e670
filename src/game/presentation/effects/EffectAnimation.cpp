/*
 * Runs one flight each time its node is shown: OnEnable starts the particles, the move and the
 * Pulse routine together, and Pulse ends by hiding the node. That triggers OnDisable, which puts
 * the node back at its parent's origin for the next showing.
 */
#include "game/presentation/effects/EffectAnimation.h"

#include <glm/glm.hpp>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "game/presentation/effects/LineMove.h"

namespace game {

void EffectAnimation::Awake() {
  mover_ = GetComponent<LineMove>();
  if (!mover_) mover_ = node()->AddComponent<LineMove>();
}

void EffectAnimation::OnEnable() {
  if (ps) ps->Play();
  const glm::vec3 from = ps ? ps->node()->WorldPosition() : node()->WorldPosition();
  const float d = target ? glm::length(target->WorldPosition() - from) : 0;
  // Speed is fixed at the start: 400 units with a duration of 0.8 give 500 a second. A duration of
  // 0 uses the distance itself, so the flight takes one second.
  speed = duration > 0 ? d / duration : d;
  // Within a hair of the counter it has arrived.
  if (mover_) mover_->Follow(target, speed, 1e-4f, nullptr);
  StartRoutine(Pulse());
}

void EffectAnimation::OnDisable() {
  if (mover_) mover_->Stop();
  if (ps) ps->Stop();
  node()->localPosition = glm::vec3(0);
}

engine::Routine EffectAnimation::Pulse() {
  co_await engine::WaitSeconds{1.0f};
  if (counterAnimation) counterAnimation->Play("TextScale2");
  if (iconAnimation) iconAnimation->Play("TextScale3");
  co_await engine::WaitSeconds{1.0f};
  node()->SetActive(false);
}

}  // namespace game
