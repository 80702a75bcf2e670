/*
 * Runs the main scene's work for each frame: Update moves the hint hand, drops waiting gift boxes,
 * counts the boosts down, saves their times and refreshes the income figure. Boost times and
 * multipliers live in BoostState, while GameFlags says whether a boost is running, so that its
 * ending is handled once. The hint hand alternates between a move in UpdateGuideHand and a pause
 * in the GuideReturen routine. isGuideShow and guideReturning_ decide which of the two has it, and
 * StopGuideAnimation resets both.
 */
#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/board/Animal.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/guide/HintChoice.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/BoostState.h"
#include "game/state/BoostTimes.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"

namespace game {

void CarGameManager::Update() {
  // Nothing runs before the scene has started, nor while another scene (the interlude) lies on top.
  if (!GameFlags::GAMESTART || engine::Engine::Instance().sceneCount() != 1) return;
  const float dt = engine::Time::deltaTime;
  UpdateGuideHand(dt);
  DropGiftBox();
  // Boosts go before the save and the income display, so that both see this frame's times and
  // speed multiplier.
  UpdateBoosts(dt);
  SaveBoostTimes(dt);
  UpdateIncomeDisplay();
  SetBuffIncomeText();
  UpdateBubbles();
  WarnWhenNotSaving();
}

// Each boost is running (time left, flag set), ending (no time left, flag still set) or idle. The
// ending branch clears the flag and so lasts one frame.
void CarGameManager::UpdateBoosts(float dt) {
  if (BoostState::Get().buffIncomeTime > 0 && GameFlags::isIncomeUp) {
    BoostState::Get().buffIncomeTime -= dt;
    ShowGoldRain(true);
  } else if (GameFlags::isIncomeUp) {
    BoostState::Get().buffIncomeTime = 0;
    ManagerUserInfo::SetDataByKey("BuffIncomeTime", 0.0f);
    GameFlags::isIncomeUp = false;
    // Unlike the speed below, this is undone by division, so it must happen once per boost: 5 goes
    // back to 1, and a second pass would give 0.2.
    BoostState::Get().buffIncome /= 5;
    ShowGoldRain(false);
  }

  if (BoostState::Get().buffSpeedTime > 0 && GameFlags::isSpeedUp) {
    SetSpeedTip(false);
    BoostState::Get().buffSpeedTime -= dt;
    // Set from the base on each frame instead of multiplied in place, so repeated frames cannot
    // compound it.
    BoostState::Get().buffSpeed = BoostTimes::BaseSpeed() * 4;
    ShowSpeedTime(true);
  } else if (GameFlags::isSpeedUp) {
    ShowSpeedTime(false);
    speedUpTipTime = 0;
    BoostState::Get().buffSpeedTime = 0;
    ManagerUserInfo::SetDataByKey("SpeedBuffTime", 0.0f);
    GameFlags::isSpeedUp = false;
    BoostState::Get().buffSpeed = BoostTimes::BaseSpeed();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(BGMCate::Main);
  } else {
    speedUpTipTime += dt;
    if (speedUpTipTime > kSpeedTipInterval) {
      speedUpTipTime = 0;
      SetSpeedTip(true);
      StartRoutine(HideSpeedTipLater());
    }
  }
}

engine::Routine CarGameManager::HideSpeedTipLater() {
  co_await engine::WaitSeconds{kSpeedTipShowTime};
  SetSpeedTip(false);
}

void CarGameManager::SaveBoostTimes(float dt) {
  timeSaveInterval += dt;
  // At 60 frames a second this lets about one frame in 60 through to the store. The reset to 0
  // drops the remainder, so the gap is slightly over a second.
  if (std::floor(timeSaveInterval) < 1) return;
  ManagerUserInfo::SetDataByKey("BuffIncomeTime", BoostState::Get().buffIncomeTime);
  ManagerUserInfo::SetDataByKey("SpeedBuffTime", BoostState::Get().buffSpeedTime);
  ManagerUserInfo::SetDataByKey("BuffAutoMergeTime", BoostState::Get().buffAutoMergeTime);
  timeSaveInterval = 0;
}

void CarGameManager::UpdateIncomeDisplay() {
  using D = DataManager;
  // The two bonuses are added before they multiply: 5 + 0.5 gives 5.5, and with an income of 2 and
  // a speed of 4 the figure is 44.
  const float factor = BoostState::Get().buffIncome + D::MistBonus();
  const double mantissa = PlayerProgress::Get().incomeSec.number * static_cast<double>(factor) *
                          static_cast<double>(BoostState::Get().buffSpeed);
  // The text is rebuilt only when the figure changes or someone else wrote the counter.
  if (mantissa == shownIncome_ && PlayerProgress::Get().incomeSec.units == shownIncomeUnits_ &&
      !HudTextChanged(hud_.incomeSecText, shownIncomeVersion_))
    return;
  shownIncome_ = mantissa;
  shownIncomeUnits_ = PlayerProgress::Get().incomeSec.units;
  ShowIncomeSec(BigNumber(mantissa, PlayerProgress::Get().incomeSec.units).ToString());
  // Read after the write, so that this change is not taken for someone else's on the next frame.
  if (hud_.incomeSecText) shownIncomeVersion_ = hud_.incomeSecText->version();
}

void CarGameManager::UpdateGuideHand(float dt) {
  guideTime += dt;
  // ShowGuideAnimation leaves guideStart false when it finds nothing to show, so the search
  // repeats on each frame until a hint turns up or guideTime is reset.
  if (guideTime >= guideTimeWait && !guideStart) ShowGuideAnimation();
  else if (!guideStart && guide && guide->activeSelf()) guide->SetActive(false);
  if (!isGuideShow || !guide || guideReturning_) return;
  const bool toTarget =
      PlayerProgress::Get().roleNum >= PlayerProgress::Get().roleMaxNum || isGuideStep || guideToBin_ || guideTap_;
  const glm::vec3 goal = toTarget ? targetPos : startPos;
  const glm::vec3 pos = guide->WorldPosition();
  const glm::vec3 d = goal - pos;
  const float dist = glm::length(d);
  const float step = kGuideHandSpeed * dt;
  // A step that would reach the goal lands on it. This prevents overshoot, and a division by zero
  // when the hand is already there.
  const glm::vec3 next = dist <= step ? goal : pos + d / dist * step;
  guide->SetWorldPosition(next);
  const glm::vec3 left = goal - next;
  // The limit is on the squared distance, so 0.5 means within about 0.71 units. In tap mode start
  // and target are the same point, so the pause begins again at once and the hand taps in place.
  if (glm::dot(left, left) < 0.5f) guideRoutine_ = StartRoutine(GuideReturen());
}

// One pause of the hint loop, about a second long: 0.3 at rest, 0.3 hidden and back at
// guideVector, then 0.4 with the click effect before UpdateGuideHand may move the hand again.
engine::Routine CarGameManager::GuideReturen() {
  guideReturning_ = true;
  co_await engine::WaitSeconds{0.3f};
  if (guide) {
    guide->SetActive(false);
    guide->SetWorldPosition(guideVector);
  }
  isGuideShow = false;
  co_await engine::WaitSeconds{0.3f};
  if (guide) guide->SetActive(true);
  if (auto* fx = guideClickedEffect ? guideClickedEffect->GetComponent<engine::ParticleSystem>() : nullptr;
      fx && !fx->isPlaying())
    fx->Play();
  co_await engine::WaitSeconds{0.4f};
  isGuideShow = true;
  guideReturning_ = false;
}

void CarGameManager::ShowGuideAnimation() {
  BlocksManager* board = blocksManager();
  if (!board || !guide) return;
  const std::vector<Block*>& slots = board->Blocks;
  const bool showMerge = PlayerProgress::Get().roleNum >= PlayerProgress::Get().roleMaxNum || isGuideStep;
  CanvasManager* hud = CanvasManager::Instance();
  const HintChoice hint = HintChoice::Choose(slots, showMerge, !board->HasFreeSlot() && hud && hud->recycle);
  // Two equal runners and no pair on the board: a running animal cannot be picked up, so the
  // hand taps one and the tip says why (outside the lessons, which teach their own moves).
  Block* runner = hint.kind == HintChoice::Kind::Merge || isGuideStep ? nullptr : HintChoice::RunningPair(slots);
  if (hint.kind == HintChoice::Kind::None && !runner) return;
  guideTap_ = runner != nullptr;
  // Stuck with a full board and no pair: the hand shows the bin with the lowest animal.
  guideToBin_ = !guideTap_ && hint.kind == HintChoice::Kind::Sell;
  // hud is used unchecked for the bin, which relies on Choose offering a sale only when its last
  // argument allowed it.
  if (guideTap_) targetPos = runner->node()->WorldPosition();
  else if (guideToBin_) targetPos = hud->recycle->WorldPosition();
  else if (hint.to) targetPos = hint.to->node()->WorldPosition();
  else if (!slots.empty()) targetPos = slots[0]->node()->WorldPosition();
  // hint.from is read only outside tap mode, where the early return above has ruled out an empty
  // hint.
  guideVector = guideTap_ ? targetPos : hint.from->node()->WorldPosition();
  guide->SetWorldPosition(guideVector);
  guide->SetActive(true);
  if (hintTip) {
    if (guideTap_) hintTip->SetText(LocalText("hint_runner_pair"));
    hintTip->node()->SetActive(guideTap_);
  }
  guideStart = true;
  guideRoutine_ = StartRoutine(GuideReturen());
}

void CarGameManager::DropGiftBox() {
  if (PlayerProgress::Get().boxLevel.empty() || WindowFlags::isUILayer) return;
  // The entry is not removed here, so the same level is offered on each frame for as long as it
  // stays at the front.
  if (BlocksManager* board = blocksManager()) board->CreateGiftBox(PlayerProgress::Get().boxLevel.front(), "box");
}

void CarGameManager::StopGuideAnimation() {
  if (guide) guide->SetActive(false);
  if (hintTip) hintTip->node()->SetActive(false);
  guideTime = 0;
  guideStart = false;
  isGuideShow = false;
  // Left running, the routine would show the hand again after its wait. Once stopped it cannot
  // reach its own last line, so the flag is cleared here; otherwise the next hint's hand could not
  // move.
  if (guideReturning_) {
    StopRoutine(guideRoutine_);
    guideReturning_ = false;
  }
}

}  // namespace game
