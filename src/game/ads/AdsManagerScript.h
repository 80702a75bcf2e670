#pragma once
#include <string>

#include "engine/Component.h"
#include "game/ads/AdEvent.h"

namespace game {

// The ad manager every window calls: readiness and show requests for rewarded ads and
// interstitials, and the three events raised when a shown ad of either network ends. A rewarded
// result names no place: it reaches every handler listening at that moment (see
// RewardedAdListener). One instance lives for the whole run (BuildAdsManager creates it); a later
// one removes itself.
//
// Removing ads (gold membership): platform::AdNetwork::Instance().RemoveAds() / ResetRemoveAds().
// Main-scene windows ask for rewarded ads through MainHud::ShowRewardAd, never here.
class AdsManagerScript : public engine::Component {
 public:
  // Null until the first manager wakes.
  static AdsManagerScript* Instance();

  // The second network's placement ids.
  std::string placementRewardedAdId = "rewarded";
  std::string placementInterstitialAdId = "interstitial";
  // Copied from the two fields above when the manager starts.
  static inline std::string rewardedAdId;
  static inline std::string interstitialAdId;

  static inline AdEvent InterstitialAdCompleted;
  static inline AdEvent RewardedAdSkipped;
  static inline AdEvent RewardedAdCompleted;

  static bool IsAdRemoved();
  // The default network's readiness, else the second network's for its placement.
  static bool IsInterstitialAdReady();
  static bool IsRewardedAdReady();
  // Shows on the default network when it has an ad, else on the second network when that one
  // has; nothing otherwise. The place names the request in the log.
  static void ShowInterstitialAd();
  static void ShowRewardedAd(const std::string& place);
  // Windows ask the default network to load when they open: the auto-load setting is read
  // first, and the load requested whatever it says.
  static void RequestRewardedAdLoad();
  static void RequestInterstitialAdLoad();

  AdsManagerScript() = default;
  ~AdsManagerScript() override;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool live() const;
  void StopListening();
  int networkListener_ = 0;
  int kestroIds_[3] = {0, 0, 0};
};

}  // namespace game
