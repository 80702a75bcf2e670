// Rewarded-ad requests of the main scene.
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/ads/AdPlaces.h"
#include "game/ads/AdsManagerScript.h"
#include "game/ads/RewardedAdListener.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/SoundManager.h"
#include "game/state/GameFlags.h"
#include "game/tracking/AppsflyerMgr.h"
#include "game/windows/WaitingCard.h"

namespace game {

namespace {

void ReportRewardedShow(const std::string& place) {
  AppsflyerMgr::TrackEvent("show_rewarded_" + place, "1");
  AppsflyerMgr::TrackEvent("total_rewarded", "1");
}

constexpr float kLoadingWait = 3.0f;

void StopMusic() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM();
}

}  // namespace

// No ad was ready: wait a little with the loading indicator, then try once more. The wait ends
// early, and asks for nothing, once nobody listens for the place any more (its window closed).
engine::Routine CanvasManager::LoadingAnimation(std::string place) {
  isAdLoading = true;
  if (WaitingCard* card = WaitingCard::Of(Loading)) card->Show(LocalText("Loading"));
  bool wanted = true;
  for (float waited = 0; waited < kLoadingWait && wanted; waited += engine::Time::deltaTime) {
    co_await engine::WaitFrames{1};
    // Closing the card gives the request up as well.
    wanted = RewardedAdListener::AnyListening(place) && Loading && Loading->activeSelf();
  }
  isAdLoading = false;
  if (Loading) Loading->SetActive(false);
  if (!wanted) {
    engine::Log("rewarded request dropped, nobody waits for it: " + place);
    co_return;
  }
  if (GameFlags::isAd) co_return;
  if (AdsManagerScript::IsRewardedAdReady()) {
    GameFlags::isAd = true;
    StopMusic();
    AdsManagerScript::ShowRewardedAd(place);
    ReportRewardedShow(place);
  } else {
    ShowWarning(LocalText("NetWordBroken"));
    // No video to be had: the buy button must not stay a video offer nobody can take.
    if (place == AdPlace::ShowBuild) OnRewardedAdSkippedGetBuild();
  }
}

void CanvasManager::ShowRewardAd(const std::string& place) {
  // One request at a time: a second press while one waits or shows asks for nothing.
  if (isAdLoading || GameFlags::isAd) {
    engine::Log("rewarded request ignored, one is under way: " + place);
    return;
  }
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
