/*
 * Counts window closes and shows an interstitial once the count reaches needOpenNum.
 */
#include "game/ads/InterstitialPacing.h"

#include "game/ads/AdsManagerScript.h"
#include "game/state/GameFlags.h"
#include "game/tracking/AppsflyerMgr.h"

namespace game {

void InterstitialPacing::ShowInterstitialAd() {
  if (AdsManagerScript::IsAdRemoved()) return;
  ++openNum;
  if (GameFlags::isAd || !AdsManagerScript::IsInterstitialAdReady()) return;
  if (openNum < needOpenNum) return;
  // Set before the show, because AdsManagerScript clears it when the ad ends.
  GameFlags::isAd = true;
  AdsManagerScript::ShowInterstitialAd();
  AppsflyerMgr::TrackEvent("show_interstitial", "1");
  openNum = 0;
}

}  // namespace game
