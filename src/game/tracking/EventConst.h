#pragma once

namespace game {

// Names of the events the game reports (the senders build the rest of each name).
struct EventConst {
  static constexpr const char* USERLEVEL = "userlevel_";
  static constexpr const char* BUILDINGLEVEL = "carlevel_";
  static constexpr const char* DIAMOND = "diamond_";
  static constexpr const char* ShowBannerAd = "show_banner";
  static constexpr const char* TOTAL_REWARDED = "total_rewarded";
  static constexpr const char* SHOWREWARDAD = "show_rewarded_";
  static constexpr const char* SHOWINTERSTITIAL = "show_interstitial";
  static constexpr const char* SHOWSTARTINTERSTITIAL = "show_startad";
  static constexpr const char* MAINSCENE = "mainscene";
  static constexpr const char* BUY = "buy_";
  static constexpr const char* KestroAdsRewardComplete = "KestroAdsRewardComplete";
  static constexpr const char* KestroAdsRewardSkip = "KestroAdsRewardSkip";
};

}  // namespace game
