/*
 * Moves a node to a target while a timed routine runs beside it. Enabling sets the speed and
 * starts both; the routine's end hides the node, whether or not it has arrived.
 */
#include "game/presentation/effects/EffectAnimation.h"

#include <glm/glm.hpp>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"

namespace game {

void EffectAnimation::OnEnable() {
  if (ps) ps->Play();
  const glm::vec3 from = ps ? ps->node()->WorldPosition() : node()->WorldPosition();
  const float d = target ? glm::length(target->WorldPosition() - from) : 0;
  // The speed is fixed here: 400 units in 0.8 seconds give 500 per second. A duration of zero
  // leaves the distance itself as speed, so the flight takes about a second.
  speed = duration > 0 ? d / duration : d;
  flag = target != nullptr;
  StartRoutine(Pulse());
}

void EffectAnimation::OnDisable() {
  flag = false;
  if (ps) ps->Stop();
  // The resting place is the parent's origin, so an offset has to be put on the parent.
  node()->localPosition = glm::vec3(0);
}

void EffectAnimation::Update() {
  if (!flag || !target) return;
  const glm::vec3 at = node()->WorldPosition();
  const glm::vec3 to = target->WorldPosition();
  const glm::vec3 gap = to - at;
  const float step = speed * engine::Time::deltaTime;
  const float left = glm::length(gap);
  // Snapping when the next step would reach the target prevents overshoot, and the small limit
  // keeps the division below away from zero.
  if (left <= step || left < 1e-4f) {
    node()->SetWorldPosition(to);
    flag = false;
    return;
  }
  node()->SetWorldPosition(at + gap / left * step);
}

engine::Routine EffectAnimation::Pulse() {
  co_await engine::WaitSeconds{1.0f};
  if (counterAnimation) counterAnimation->Play("TextScale2");
  if (iconAnimation) iconAnimation->Play("TextScale3");
  co_await engine::WaitSeconds{1.0f};
  node()->SetActive(false);
}

}  // namespace game
