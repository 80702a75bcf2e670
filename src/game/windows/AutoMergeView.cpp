#include "game/windows/AutoMergeView.h"

#include <algorithm>
#include <cstdio>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"
#include "game/windows/BoostGrants.h"

namespace game {

void AutoMergeView::OnShown() {
  ads_.Listen(
      [this]() {
        if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
        CarGameManager::isAd = false;
        GetReward();
      },
      []() { CarGameManager::isAd = false; });
  InitInfo();
  shownSecond_ = -1;
}

void AutoMergeView::OnHidden() { ads_.Stop(); }

void AutoMergeView::InitInfo() {
  if (price) price->SetText("10");
  const long long last = ManagerUserInfo::GetLongDataByKey("LastAutoMergeFreeTime");
  const bool available = last <= 0 || BoostGrants::Now() - last > waitTime;
  freeCount = available ? 1 : 0;
  if (freeBtn) freeBtn->SetActive(available);
  if (adBtn) adBtn->SetActive(!available);
}

void AutoMergeView::Update() {
  if (progress)
    progress->fillAmount = std::clamp(DataManager::buffAutoMergeTime / DataManager::autoMergeTimeLimit, 0.0f, 1.0f);
  const int total = static_cast<int>(DataManager::buffAutoMergeTime);
  if (time && total != shownSecond_) {
    shownSecond_ = total;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d : %02d", total / 60, total % 60);
    time->SetText(buf);
  }
}

void AutoMergeView::BtnFreeCallBack() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  if (freeCount <= 0) {
    ShowRewardedAd();
    return;
  }
  GetReward();
  --freeCount;
  if (freeBtn) freeBtn->SetActive(false);
  if (adBtn) adBtn->SetActive(true);
  ManagerUserInfo::SetDataByKey("LastAutoMergeFreeTime", std::to_string(BoostGrants::TodayMidnight()));
}

void AutoMergeView::BtnBuyCallBack() {
  CanvasManager* hud = CanvasManager::Instance();
  SoundManager* s = SoundManager::Instance();
  if (DataManager::buffAutoMergeTime <= DataManager::autoMergeTimeLimit - 300) {
    if (DataManager::diamond.IsBiggerThan(priceNumber)) {
      if (s) s->SoundPayCash();
      if (hud) hud->UpdateDiamond("-", priceNumber);
      GetReward();
    } else {
      if (s) s->SoundUIClick();
      if (hud && hud->diamondStore) hud->diamondStore->SetActive(true);
      else if (hud) hud->ShowWarning(CanvasManager::LocalText("NoMoreDiamond"));
    }
    return;
  }
  if (s) s->SoundUIClick();
  if (hud) hud->ShowWarning(CanvasManager::LocalText("AutoMergeTimeLimit"));
}

void AutoMergeView::GetReward() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundRewardClaim();
  BoostGrants::AddAutoMerge(300.0f);
}

void AutoMergeView::ShowRewardedAd() {
  if (CanvasManager* hud = CanvasManager::Instance()) hud->ShowRewardAd(std::string(AdPlace::AutoMerge));
}

}  // namespace game
