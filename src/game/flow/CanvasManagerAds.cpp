// Rewarded-ad requests of the main scene.
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/ads/AdPlaces.h"
#include "game/ads/AdsManagerScript.h"
#include "game/ads/RewardedAdListener.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/windows/WaitingCard.h"
#include "platform/Tracking.h"

namespace game {

namespace {

void ReportRewardedShow(const std::string& place) {
  platform::Tracking::Instance().TrackEvent("show_rewarded_" + place, "1");
  platform::Tracking::Instance().TrackEvent("total_rewarded", "1");
}

constexpr float kLoadingWait = 3.0f;

void StopMusic() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM();
}

// No ad was ready: wait a little with the loading indicator, then try once more. The wait ends
// early, and asks for nothing, once nobody listens for the place any more (its window closed).
engine::Routine LoadingAnimation(CanvasManager* hud, std::string place) {
  hud->isAdLoading = true;
  if (WaitingCard* card = WaitingCard::Of(hud->Loading)) card->Show(LocalText("Loading"));
  bool wanted = true;
  for (float waited = 0; waited < kLoadingWait && wanted; waited += engine::Time::deltaTime) {
    co_await engine::WaitFrames{1};
    // Closing the card gives the request up as well.
    wanted = RewardedAdListener::AnyListening(place) && hud->Loading && hud->Loading->activeSelf();
  }
  hud->isAdLoading = false;
  if (hud->Loading) hud->Loading->SetActive(false);
  if (!wanted) {
    engine::Log("rewarded request dropped, nobody waits for it: " + place);
    co_return;
  }
  if (CarGameManager::isAd) co_return;
  if (AdsManagerScript::IsRewardedAdReady()) {
    CarGameManager::isAd = true;
    StopMusic();
    AdsManagerScript::ShowRewardedAd(place);
    ReportRewardedShow(place);
  } else {
    hud->ShowWarning(LocalText("NetWordBroken"));
    // No video to be had: the buy button must not stay a video offer nobody can take.
    if (place == AdPlace::ShowBuild) hud->OnRewardedAdSkippedGetBuild();
  }
}

}  // namespace

void CanvasManager::ShowRewardAd(const std::string& place) {
  // One request at a time: a second press while one waits or shows asks for nothing.
  if (isAdLoading || CarGameManager::isAd) {
    engine::Log("rewarded request ignored, one is under way: " + place);
    return;
  }
  if (!AdsManagerScript::IsRewardedAdReady()) {
    StartRoutine(LoadingAnimation(this, place));
    return;
  }
  CarGameManager::isAd = true;
  StopMusic();
  AdsManagerScript::ShowRewardedAd(place);
  ReportRewardedShow(place);
}

}  // namespace game
