/*
 * Runs the speed boost window: the boost's remaining time, the counter of watched ads and the
 * bonus those ads earn. A completed ad passes through OnAdCompleted, which grants the time and
 * then advances the saved count. At countMax the bonus button opens, and claiming moves the count
 * one past the maximum and saves the claim time. Update compares that time with the present until
 * the wait is over, then starts the count again.
 */
#include "game/state/TimeText.h"
#include "game/windows/SpeedUpWindowView.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/ads/AdsManagerScript.h"
#include "game/presentation/WindowFlags.h"
#include "game/ads/InterstitialPacing.h"
#include "game/board/MainGame.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/BoostState.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Wallet.h"
#include "game/windows/BoostGrants.h"
#include "game/windows/BoostShopView.h"
#include "game/windows/WindowRegistry.h"

namespace game {

void SpeedUpWindowView::OnShown() {
  // Copied now because OnHidden needs it, long after the opening that the shared flag describes.
  unasked_ = WindowFlags::openingUnasked;
  AdsManagerScript::RequestRewardedAdLoad();
  BoostWindow::OnShown();
  UpdateDataAndView();
  if (Des2) Des2->SetText(StringExtensions::Format(LocalText("speedup_countdec"), {Highlight("speedup_countdec_0")}));
  if (Des1)
    Des1->SetText(StringExtensions::Format(
        LocalText("speedup_explain"),
        {Highlight("speedup_explain_0"), Highlight("speedup_explain_1"), Highlight("speedup_explain_2")}));
  ShowDialog();
  // Forgetting the last drawn values makes the coming Update write the texts anew, even if the
  // figures have not moved since the last showing.
  shownSecond_ = -1;
  shownCd_ = -1;
}

void SpeedUpWindowView::OnHidden() {
  BoostWindow::OnHidden();
  // Going on to the time warp is no leaving, and a window the player never asked for is no
  // visit: no interstitial after either.
  if (!toTimeWarp_ && !unasked_) InterstitialPacing::ShowInterstitialAd();
  // Cleared on each hide, so that the next ordinary close counts as leaving again.
  toTimeWarp_ = false;
}

float SpeedUpWindowView::TimeLeft() const { return BoostState::Get().buffSpeedTime; }
float SpeedUpWindowView::TimeLimit() const { return BoostState::Get().speedUpTimeLimit; }

void SpeedUpWindowView::OnAdCompleted() {
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
  GameFlags::isAd = false;
  if (PlayerProgress::Get().getMaxBuildLv > 7)
    if (MainGame* g = MainGame::Instance()) g->UpdateDailyTask("1901");
  GetReward(1);
  SaveAdCountOnVideoEnd();
}

void SpeedUpWindowView::OnAdSkipped() {
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
  GameFlags::isAd = false;
}

// The saved count alone holds the stage: with countMax 6, 0 to 5 is collecting, 6 is ready to
// claim and 7 is claimed and cooling down. That is how `clock` is restored after a restart.
void SpeedUpWindowView::UpdateDataAndView() {
  count = ManagerUserInfo::GetIntDataByKey("SpeedUpAdCount");
  ShowCount();
  clock = count > countMax;
  SetBonusButton(count == countMax);
  UpdateFreeCount();
}

// Three ads fill half the bar. The claimed state, 7 / 6, would overshoot and is clamped to a full
// bar.
void SpeedUpWindowView::ShowCount() {
  if (countProgress) countProgress->fillAmount = std::clamp(count / 6.0f, 0.0f, 1.0f);
}

void SpeedUpWindowView::SetBonusButton(bool ready) {
  if (btnAdCountRewarded) {
    btnAdCountRewarded->interactable = ready;
    if (auto* img = btnAdCountRewarded->GetComponent<engine::Image>()) img->color.a = ready ? 1.0f : 0.55f;
  }
  if (effect_countbtn && effect_countbtn->activeSelf() != ready) effect_countbtn->SetActive(ready);
}

// The fifth ad saved, one more takes the count to 6 and lights the button. At 6 or 7 a further ad
// still grants its boost but leaves the count alone, so an unclaimed bonus or a running cool-down
// is not disturbed.
void SpeedUpWindowView::SaveAdCountOnVideoEnd() {
  if (count < countMax) {
    ++count;
    ManagerUserInfo::SetDataByKey("SpeedUpAdCount", count);
    ShowCount();
  }
  SetBonusButton(count == countMax);
}

// Count and claim time are saved together: 7 tells the next opening that a cool-down runs, and the
// time tells Update when it ends. The raised count also turns a second press away.
void SpeedUpWindowView::OnBtnCountRewardedEvent() {
  if (count != countMax || clock) return;
  MainHud* hud = MainHud::Instance();
  Wallet::Change(Currency::Diamond, "+", countRewarded);
  ++count;
  ManagerUserInfo::SetDataByKey("SpeedUpAdCount", count);
  ManagerUserInfo::SetDataByKey("SpeedUpAdRewardedCdTime", std::to_string(BoostGrants::Now()));
  clock = true;
  SetBonusButton(false);
  if (hud) hud->ShowDiamondAnimation();
}

void SpeedUpWindowView::Update() {
  ShowProgress();
  const int second = static_cast<int>(TimeText::Whole(BoostState::Get().buffSpeedTime, false));
  if (time && second != shownSecond_) {
    shownSecond_ = second;
    time->SetText(TimeToString(BoostState::Get().buffSpeedTime));
  }
  if (!clock) {
    if (countCdTime && !countCdTime->node()->activeSelf()) {
      countCdTime->node()->SetActive(true);
      countCdTime->SetText("+40");
    }
    if (cdtime_text && cdtime_text->node()->activeSelf()) cdtime_text->node()->SetActive(false);
    return;
  }
  const long long now = BoostGrants::Now();
  cdTime = ManagerUserInfo::GetLongDataByKey("SpeedUpAdRewardedCdTime");
  // A time before 1970 is a damaged save: the cool-down counts as long over.
  if (cdTime < 0) cdTime = 0;
  // A claim time in the future (the clock was set back) cools down from now, not for years.
  if (cdTime > now) {
    cdTime = now;
    // Saved as well, because the time is read back each frame. Otherwise the start would move
    // along with the clock and the time left would stand still at waitTime.
    ManagerUserInfo::SetDataByKey("SpeedUpAdRewardedCdTime", std::to_string(now));
  }
  if (now - cdTime < waitTime) {
    if (countCdTime && countCdTime->node()->activeSelf()) countCdTime->node()->SetActive(false);
    if (cdtime_text) {
      if (!cdtime_text->node()->activeSelf()) cdtime_text->node()->SetActive(true);
      const long long left = cdTime + waitTime - now;
      // The text is rebuilt only when the figure changes, not on each frame.
      if (left != shownCd_) {
        shownCd_ = left;
        cdtime_text->SetText(LongConvertTimeString(left));
      }
    }
    return;
  }
  // The cool-down is over (it only ends while this window is shown): counting starts again.
  count = 0;
  // The button needs no call here: it was already switched off by the claim, or on opening with a
  // count of 7.
  ManagerUserInfo::SetDataByKey("SpeedUpAdCount", 0);
  ShowCount();
  clock = false;
}

void SpeedUpWindowView::OpenTimeWarp() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  // Set before Close, so that OnHidden finds it and shows no interstitial.
  toTimeWarp_ = true;
  Close();
  if (WindowRegistry* w = WindowRegistry::Instance()) w->Open(BoostShopView::kName);
}

void SpeedUpWindowView::GetReward(int mode) {
  if (SoundManager* s = SoundManager::Instance()) s->SoundRewardClaim();
  // Any mode other than 1 gets the small grant.
  BoostGrants::AddSpeed(mode == 1 ? 1800.0f : 300.0f);
}

void SpeedUpWindowView::ShowRewardedAd() {
  if (MainHud* hud = MainHud::Instance()) hud->ShowRewardAd(std::string(AdPlace::SpeedUp));
}

std::string SpeedUpWindowView::LongConvertTimeString(long long t) { return TimeText::Clock(t); }

std::string SpeedUpWindowView::TimeToString(float t) { return TimeText::Clock(t, false); }

}  // namespace game
