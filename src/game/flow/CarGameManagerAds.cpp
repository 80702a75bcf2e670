// The main scene's ad entry points; the pacing itself lives with the ads.
#include "game/ads/InterstitialPacing.h"
#include "game/flow/CarGameManager.h"

namespace game {

void CarGameManager::ShowInterstitialAd() { InterstitialPacing::ShowInterstitialAd(); }

// The game shows no banner.
void CarGameManager::ShowBannerAd() {}

}  // namespace game
