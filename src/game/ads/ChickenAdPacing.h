#pragma once

namespace game {

// Interstitial pacing of the chicken game, called when a level is won and when it is lost: the
// first show comes on the 11th call, and then again 11 calls after each show.
class ChickenAdPacing {
 public:
  static void ShowInterstitialAd();
};

}  // namespace game
