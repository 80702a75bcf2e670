#include "game/windows/SpeedUpWindowView.h"

#include <algorithm>
#include <cstdio>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlaces.h"
#include "game/ads/AdsManagerScript.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"
#include "game/windows/BoostGrants.h"

namespace game {

void SpeedUpWindowView::OnShown() {
  AdsManagerScript::RequestRewardedAdLoad();
  ads_.Listen(
      [this]() {
        if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
        CarGameManager::isAd = false;
        if (DataManager::getMaxBuildLv > 7)
          if (CarGameManager* g = CarGameManager::Instance()) g->UpdateDailyTask("1901");
        GetReward(1);
      },
      []() {
        if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(s->mCate);
        CarGameManager::isAd = false;
      });
  UpdateFreeCount();
  shownSecond_ = -1;
}

void SpeedUpWindowView::OnHidden() {
  ads_.Stop();
  CarGameManager::ShowInterstitialAd();
}

void SpeedUpWindowView::UpdateFreeCount() {
  const long long last = ManagerUserInfo::GetLongDataByKey("LastSpeedUpFreeTime");
  const bool available = last <= 0 || BoostGrants::Now() - last > waitTime;
  freeCount = available ? 1 : 0;
  if (freeBtn) freeBtn->SetActive(available);
  if (adBtn) adBtn->SetActive(!available);
}

void SpeedUpWindowView::Update() {
  if (progress) progress->fillAmount = std::clamp(DataManager::buffSpeedTime / DataManager::speedUpTimeLimit, 0.0f, 1.0f);
  const int second = static_cast<int>(DataManager::buffSpeedTime);
  if (time && second != shownSecond_) {
    shownSecond_ = second;
    time->SetText(TimeToString(DataManager::buffSpeedTime));
  }
}

void SpeedUpWindowView::BtnFreeCallBack() {
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIClick();
  if (freeCount <= 0) {
    ShowRewardedAd();
    return;
  }
  GetReward(2);
  --freeCount;
  if (freeBtn) freeBtn->SetActive(false);
  if (adBtn) adBtn->SetActive(true);
  ManagerUserInfo::SetDataByKey("LastSpeedUpFreeTime", std::to_string(BoostGrants::TodayMidnight()));
}

void SpeedUpWindowView::BtnBuyCallBack() {
  CanvasManager* hud = CanvasManager::Instance();
  SoundManager* s = SoundManager::Instance();
  if (DataManager::buffSpeedTime <= DataManager::speedUpTimeLimit - 900) {
    if (DataManager::diamond.IsBiggerThan(priceNumber)) {
      if (s) s->SoundPayCash();
      if (hud) hud->UpdateDiamond("-", priceNumber);
      GetReward(1);
    } else {
      if (s) s->SoundUIClick();
      if (hud && hud->diamondStore) hud->diamondStore->SetActive(true);
      else if (hud) hud->ShowWarning(CanvasManager::LocalText("NoMoreDiamond"));
    }
    return;
  }
  if (s) s->SoundUIClick();
  if (hud) hud->ShowWarning(CanvasManager::LocalText("SpeedTimeLimit"));
}

void SpeedUpWindowView::GetReward(int mode) {
  if (SoundManager* s = SoundManager::Instance()) s->SoundRewardClaim();
  BoostGrants::AddSpeed(mode == 1 ? 1800.0f : 300.0f);
}

void SpeedUpWindowView::ShowRewardedAd() {
  if (CanvasManager* hud = CanvasManager::Instance()) hud->ShowRewardAd(std::string(AdPlace::SpeedUp));
}

std::string SpeedUpWindowView::TimeToString(float t) {
  const int h = static_cast<int>(t / 3600);
  const int m = static_cast<int>((t - h * 3600.0f) / 60);
  const int sec = static_cast<int>(t - h * 3600.0f - m * 60.0f);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, sec);
  return buf;
}

}  // namespace game
