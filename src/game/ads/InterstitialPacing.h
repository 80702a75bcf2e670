#pragma once

namespace game {

// At most one interstitial per needOpenNum qualifying window closes, counted from launch; a due
// one waits for the next close that finds an ad ready.
struct InterstitialPacing {
  static inline int openNum = 0;
  static inline int needOpenNum = 5;
  // One qualifying window close: shows an interstitial when one is due and ready.
  static void ShowInterstitialAd();
};

}  // namespace game
