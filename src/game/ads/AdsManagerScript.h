#pragma once
#include <string>

#include "engine/Component.h"
#include "game/ads/AdEvent.h"

namespace game {

// The ad manager every window calls: readiness and show requests for rewarded ads and
// interstitials, and the three events raised when a shown ad of either network ends. While a
// rewarded result is raised, EndingPlace() names the place that asked for that ad, so that only
// that place's handlers pay (see RewardedAdListener). Every end clears GameFlags::isAd. One
// instance lives for the whole run (BuildAdsManager creates it); a later one removes itself.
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

  // The place of the rewarded ad whose result is being raised; empty outside a raise.
  static const std::string& EndingPlace() { return endingPlace_; }
  // The ad on screen, on whichever network: its place ("interstitial" for an interstitial),
  // empty when none shows.
  static std::string ShowingPlace();

  AdsManagerScript() = default;
  ~AdsManagerScript() override;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool live() const;
  void StopListening();
  static void RaiseRewarded(bool completed, AdNetworkId network, const std::string& place);
  static inline std::string endingPlace_;
  // The place asked for when the second network shows, which only knows its placement id.
  static inline std::string kestroPlace_;
  int networkListener_ = 0;
  int kestroIds_[3] = {0, 0, 0};
};

}  // namespace game
