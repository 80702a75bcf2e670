/*
 * Shows the remaining automatic-merge time and hands out more of it. The free button, the diamond
 * purchase and a completed ad all end in GetReward, while BoostWindow decides which of them is on
 * offer. The time itself lives in BoostState, and Update redraws from there.
 */
#include "game/state/TimeText.h"
#include "game/windows/AutoMergeView.h"

#include <cstdio>

#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/BoostState.h"
#include "game/state/GameFlags.h"
#include "game/windows/BoostGrants.h"

namespace game {

void AutoMergeView::OnShown() {
  BoostWindow::OnShown();
  InitInfo();
  // InitInfo has just blanked the time text; forgetting the last second makes the next Update
  // write it again.
  shownSecond_ = -1;
}

void AutoMergeView::InitInfo() {
  if (Des)
    Des->SetText(StringExtensions::Format(LocalText("automerge_explain"),
                                          {Highlight("automerge_explain_0"), Highlight("automerge_explain_1")}));
  if (time) time->SetText("");
  if (price) price->SetText("10");
  UpdateFreeCount();
}

float AutoMergeView::TimeLeft() const { return BoostState::Get().buffAutoMergeTime; }
float AutoMergeView::TimeLimit() const { return BoostState::Get().autoMergeTimeLimit; }

void AutoMergeView::OnAdCompleted() {
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
  // The flag is cleared on both ways out of an ad, here and in OnAdSkipped, but only completion
  // leads to the reward.
  GameFlags::isAd = false;
  GetReward();
}

void AutoMergeView::OnAdSkipped() { GameFlags::isAd = false; }

void AutoMergeView::Update() {
  ShowProgress();
  const int total = static_cast<int>(TimeText::Whole(BoostState::Get().buffAutoMergeTime, false));
  // The text is rebuilt only when the whole second changes. 125 gives "02 : 05", and 6000 gives
  // "100 : 00", as the width is a minimum.
  if (time && total != shownSecond_) {
    shownSecond_ = total;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d : %02d", total / 60, total % 60);
    time->SetText(buf);
  }
}

void AutoMergeView::GetReward() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundRewardClaim();
  // AddAutoMerge cuts the sum at the cap and saves it, so nothing more is stored here.
  BoostGrants::AddAutoMerge(300.0f);
}

void AutoMergeView::ShowRewardedAd() {
  // The same place name that AdPlaceName gives the listener, which ties the ad's outcome to this
  // window.
  if (MainHud* hud = MainHud::Instance()) hud->ShowRewardAd(std::string(AdPlace::AutoMerge));
}

}  // namespace game
