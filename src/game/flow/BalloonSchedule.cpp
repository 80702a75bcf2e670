/*
 * Runs the balloon's flights as an endless routine on the host component. Start first sets the
 * shared period from the player's level, then launches the loop, which reads that period afresh
 * each round; Stop only resets the animator flags and leaves the loop running.
 */
#include "game/flow/BalloonSchedule.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Component.h"
#include "game/flow/hud/PopUpQueue.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SessionCounters.h"

namespace game {

float BalloonSchedule::IntervalForLevel(int lv) {
  // Level 1 gives 30 s and level 9 about 64 s; level 10 jumps to about 141 s. The final constant
  // is level 20's value, so the period stops growing there.
  if (lv <= 9) return 30.0f * static_cast<float>(std::pow(1.1, lv - 1));
  if (lv <= 20) return 60.0f * static_cast<float>(std::pow(1.1, lv - 1));
  return 366.95468f;
}

void BalloonSchedule::Start() {
  SessionCounters::Get().balloonShowInterval = IntervalForLevel(PlayerProgress::Get().lv);
  host_.StartRoutine(Flights());
}

engine::Routine BalloonSchedule::Flights() {
  for (;;) {
    co_await engine::WaitSeconds{SessionCounters::Get().balloonShowInterval};
    // No flight over a lesson, a story scene or an ad: its offer would break in.
    while (PopUpQueue::Held()) co_await engine::WaitSeconds{1};
    auto* animator = balloon_ ? balloon_->GetComponent<engine::Animator>() : nullptr;
    // Without a balloon or animator this flight is skipped and a whole new period is waited.
    if (!animator) continue;
    animator->SetBool("isShow", true);
    const bool right = engine::Random::Range(1, 100) % 2 == 1;
    animator->SetBool(right ? "isRight" : "isLeft", true);
  }
}

void BalloonSchedule::Stop() {
  auto* animator = balloon_ ? balloon_->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  animator->SetBool("isShow", false);
  animator->SetBool("isLeft", false);
  animator->SetBool("isRight", false);
}

}  // namespace game
