// The main scene's interstitial pacing, kept with the other ad code.
#include "game/ads/AdsManagerScript.h"
#include "game/flow/CarGameManager.h"
#include "platform/Tracking.h"

namespace game {

// At most one interstitial per needOpenNum qualifying window closes, counted from launch; a due
// one waits for the next close that finds an ad ready.
void CarGameManager::ShowInterstitialAd() {
  if (AdsManagerScript::IsAdRemoved()) return;
  ++openNum;
  if (isAd || !AdsManagerScript::IsInterstitialAdReady()) return;
  if (openNum < needOpenNum) return;
  isAd = true;
  AdsManagerScript::ShowInterstitialAd();
  platform::Tracking::Instance().TrackEvent("show_interstitial", "1");
  openNum = 0;
}

// The game shows no banner.
void CarGameManager::ShowBannerAd() {}

}  // namespace game
