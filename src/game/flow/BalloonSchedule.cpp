#include "game/flow/BalloonSchedule.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/hud/PopUpQueue.h"
#include "game/state/DataManager.h"

namespace game {

float BalloonSchedule::IntervalForLevel(int lv) {
  if (lv <= 9) return 30.0f * static_cast<float>(std::pow(1.1, lv - 1));
  if (lv <= 20) return 60.0f * static_cast<float>(std::pow(1.1, lv - 1));
  return 366.95468f;
}

void BalloonSchedule::Start() {
  DataManager::ballonShowInterval = IntervalForLevel(DataManager::lv);
  game_.StartRoutine(Flights());
}

engine::Routine BalloonSchedule::Flights() {
  for (;;) {
    co_await engine::WaitSeconds{DataManager::ballonShowInterval};
    // No flight over a lesson, a story scene or an ad: its offer would break in.
    while (PopUpQueue::Held()) co_await engine::WaitSeconds{1};
    auto* animator = game_.ballon ? game_.ballon->GetComponent<engine::Animator>() : nullptr;
    if (!animator) continue;
    animator->SetBool("isShow", true);
    const bool right = engine::Random::Range(1, 100) % 2 == 1;
    animator->SetBool(right ? "isRight" : "isLeft", true);
  }
}

void BalloonSchedule::Stop() {
  auto* animator = game_.ballon ? game_.ballon->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  animator->SetBool("isShow", false);
  animator->SetBool("isLeft", false);
  animator->SetBool("isRight", false);
}

}  // namespace game
