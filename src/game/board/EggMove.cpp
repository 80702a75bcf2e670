/*
 * Moves an egg straight towards its target's current position each frame, then hides it and hands
 * it over once.
 */
#include "game/board/EggMove.h"

#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

void EggMove::Update() {
  if (arrived_ || !target) return;
  engine::Node* n = node();
  const glm::vec3 from = n->WorldPosition();
  const glm::vec3 to = target->WorldPosition();
  const glm::vec3 d = to - from;
  const float dist = glm::length(d);
  const float step = MoveSpeed * engine::Time::deltaTime;
  // With a step of 8, a target 5 away is hit exactly: no overshoot, and no division when the
  // distance is 0.
  const glm::vec3 now = dist <= step ? to : from + d * (step / dist);
  n->SetWorldPosition(now);
  if (glm::length(to - now) >= kArrivalDistance) return;
  arrived_ = true;
  n->SetActive(false);
  if (arrived)
    arrived(*this, n);
  else
    n->Destroy();
}

}  // namespace game
