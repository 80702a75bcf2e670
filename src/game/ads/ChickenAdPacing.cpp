/*
 * Counts calls in SessionCounters and, after more than ten, shows an interstitial if ads are not
 * removed and one is ready.
 */
#include "game/ads/ChickenAdPacing.h"

#include <memory>

#include "game/ads/AdsManagerScript.h"
#include "game/state/SessionCounters.h"
#include "game/tracking/AppsflyerMgr.h"

namespace game {

void ChickenAdPacing::ShowInterstitialAd() {
  ++SessionCounters::Get().showInterstitialNum;
  // A blocked show keeps the count, so the next call that finds an ad ready shows it.
  if (SessionCounters::Get().showInterstitialNum <= 10 || AdsManagerScript::IsAdRemoved() ||
      !AdsManagerScript::IsInterstitialAdReady())
    return;
  // Listen once: the handler only takes itself off again.
  auto id = std::make_shared<int>(0);
  *id = AdsManagerScript::InterstitialAdCompleted.Add(
      [id](AdNetworkId, AdLocation) { AdsManagerScript::InterstitialAdCompleted.Remove(*id); });
  // The handler is added before the show, and its id sits in a shared int because the lambda is
  // built before Add returns the id.
  AdsManagerScript::ShowInterstitialAd();
  AppsflyerMgr::TrackEvent("show_interstitial", "1");
  SessionCounters::Get().showInterstitialNum = 0;
}

}  // namespace game
