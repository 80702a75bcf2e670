// Rewarded-ad requests of the main scene.
#include "engine/Node.h"
#include "game/ads/AdPlaces.h"
#include "game/ads/AdsManagerScript.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/state/GameFlags.h"
#include "platform/Tracking.h"

namespace game {

namespace {

void ReportRewardedShow(const std::string& place) {
  platform::Tracking::Instance().TrackEvent("show_rewarded_" + place, "1");
  platform::Tracking::Instance().TrackEvent("total_rewarded", "1");
}

void StopMusic() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM();
}

// No ad was ready: wait a little with the loading indicator, then try once more.
engine::Routine LoadingAnimation(CanvasManager* hud, std::string place) {
  hud->isAdLoading = true;
  if (hud->Loading) hud->Loading->SetActive(true);
  co_await engine::WaitSeconds{3};
  hud->isAdLoading = false;
  if (AdsManagerScript::IsRewardedAdReady()) {
    StopMusic();
    AdsManagerScript::ShowRewardedAd(place);
    GameFlags::isAd = true;
    ReportRewardedShow(place);
  } else {
    hud->ShowWarning(LocalText("NetWordBroken"));
    // No video to be had: the buy button must not stay a video offer nobody can take.
    if (place == AdPlace::ShowBuild) hud->OnRewardedAdSkippedGetBuild();
  }
  if (hud->Loading) hud->Loading->SetActive(false);
}

}  // namespace

void CanvasManager::ShowRewardAd(const std::string& place) {
  if (!AdsManagerScript::IsRewardedAdReady()) {
    StartRoutine(LoadingAnimation(this, place));
    return;
  }
  GameFlags::isAd = true;
  StopMusic();
  AdsManagerScript::ShowRewardedAd(place);
  ReportRewardedShow(place);
}

}  // namespace game
