// Rewarded-ad requests of the main scene.
#include "engine/Node.h"
#include "game/ads/AdPlaces.h"
#include "game/ads/AdsManagerScript.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/state/GameFlags.h"
#include "game/tracking/AppsflyerMgr.h"

namespace game {

namespace {

void ReportRewardedShow(const std::string& place) {
  AppsflyerMgr::TrackEvent("show_rewarded_" + place, "1");
  AppsflyerMgr::TrackEvent("total_rewarded", "1");
}

void StopMusic() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM();
}

}  // namespace

// No ad was ready: wait a little with the loading indicator, then try once more.
engine::Routine CanvasManager::LoadingAnimation(std::string place) {
  isAdLoading = true;
  if (Loading) Loading->SetActive(true);
  co_await engine::WaitSeconds{3};
  isAdLoading = false;
  if (AdsManagerScript::IsRewardedAdReady()) {
    StopMusic();
    AdsManagerScript::ShowRewardedAd(place);
    GameFlags::isAd = true;
    ReportRewardedShow(place);
  } else {
    ShowWarning(LocalText("NetWordBroken"));
    // No video to be had: the buy button must not stay a video offer nobody can take.
    if (place == AdPlace::ShowBuild) OnRewardedAdSkippedGetBuild();
  }
  if (Loading) Loading->SetActive(false);
}

void CanvasManager::ShowRewardAd(const std::string& place) {
  if (!AdsManagerScript::IsRewardedAdReady()) {
    StartRoutine(LoadingAnimation(place));
    return;
  }
  GameFlags::isAd = true;
  StopMusic();
  AdsManagerScript::ShowRewardedAd(place);
  ReportRewardedShow(place);
}

}  // namespace game
