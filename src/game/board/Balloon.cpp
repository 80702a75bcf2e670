/*
 * Flies the balloon across the screen and opens the reward window for it. The animator's flags are
 * the control: Update polls them each frame, starts a flight once isShow and a side are set, and
 * drops it when isShow goes false. A tap reaches ShowRewardPage through ViewReward, the pop-up
 * queue through OpenUfo, and both refuse while a window is open. StopMoving ends a flight and
 * resets what started it.
 */
#include "game/board/Balloon.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/Scene.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/board/BalloonOffer.h"
#include "game/board/MainGame.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/BoostState.h"
#include "game/state/PlayerProgress.h"

namespace game {

namespace {
constexpr float kSideX = 450.0f;
}

void Balloon::Start() {
  RandomRewardType();
  node()->localPosition = glm::vec3(kOutOfViewX, 0, 0);
}

void Balloon::RandomRewardType() {
  const int r = engine::Random::Range(1, 100);
  rewardType = r % 2 == 0 ? 1 : 0;
}

void Balloon::Update() {
  auto* animator = GetComponent<engine::Animator>();
  if (!animator) return;
  const bool show = animator->GetBool("isShow");
  const bool left = animator->GetBool("isLeft"), right = animator->GetBool("isRight");
  if (!flying_) {
    if (!show || !(left || right)) return;
    // From the side it was sent to, across to the other one.
    flying_ = true;
    flightElapsed_ = 0;
    // Left wins if both sides are set: the flight then runs from -450 to 450.
    fromX_ = left ? -kSideX : kSideX;
    toX_ = -fromX_;
    PlayingMusic();
  }
  if (!show) {
    flying_ = false;
    return;
  }
  flightElapsed_ += engine::Time::deltaTime;
  // With the default 14 seconds, 7 seconds elapsed give 0.5, which is x = 0. A duration of zero or
  // less ends the flight on its first frame.
  const float k = flightSeconds > 0 ? flightElapsed_ / flightSeconds : 1.0f;
  if (k >= 1.0f) {
    StopMoving();
    node()->localPosition = glm::vec3(kOutOfViewX, 0, 0);
    return;
  }
  // The sine swings the height by 24 either way, so between 156 and 204 at the default height.
  const float bob = 24.0f * std::sin(flightElapsed_ * 2.2f);
  node()->localPosition = glm::vec3(fromX_ + (toX_ - fromX_) * k, flightHeight + bob, 0);
}

// The balloon flies over the HUD, but a HUD button under it keeps its own taps.
void Balloon::OnPointerClick(const engine::PointerEventData& e) {
  if (engine::Node* hud = node()->scene() ? node()->scene()->Find("HudCanvas") : nullptr) {
    std::vector<engine::Button*> buttons;
    hud->GetComponentsInChildren(buttons, false);
    // The first usable button under the finger takes the tap, and the balloon flies on.
    for (engine::Button* b : buttons)
      if (b->isActiveAndEnabled() && b->interactable && b->node()->WorldRect().Contains(e.position)) {
        b->OnPointerClick(e);
        return;
      }
  }
  ViewReward();
}

void Balloon::ViewReward() {
  if (WindowFlags::isUIOpen) return;
  ShowRewardPage();
  StopMoving();
  node()->localPosition = glm::vec3(kOutOfViewX, 0, 0);
}

void Balloon::OpenUfo() {
  if (WindowFlags::isUIOpen) return;
  if (PlayerProgress::Get().getMaxBuildLv < 3) return;
  // Reward type 1 is the income boost, never offered while one runs.
  if (BoostState::Get().buffIncomeTime > 0 && rewardType == 1) return;
  ShowRewardPage();
  node()->localPosition = glm::vec3(kOutOfViewX, 0, 0);
}

void Balloon::ShowRewardPage() {
  if (!rewardPage) return;
  // The type is handed over before the window is activated, so it is known when the window comes
  // up.
  if (auto* view = rewardPage->GetComponent<BalloonOffer>()) view->SetData(rewardType);
  rewardPage->SetActive(true);
}

void Balloon::StopMoving() {
  flying_ = false;
  // When MainGame holds this balloon, the stop goes through it instead of touching the flags here.
  if (MainGame* gm = MainGame::Instance(); gm && gm->ballon == node()) {
    gm->StopBalloon();
    return;
  }
  if (auto* animator = GetComponent<engine::Animator>()) {
    // With isShow left set, the next Update would begin another flight.
    animator->SetBool("isShow", false);
    animator->SetBool("isLeft", false);
    animator->SetBool("isRight", false);
  }
}

void Balloon::PlayingMusic() {
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundBalloonShow();
}

}  // namespace game
