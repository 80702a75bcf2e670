#pragma once
#include <string>

#include "engine/Component.h"
#include "game/ads/AdEvent.h"

namespace game {

// The adapter of the second, placement-based ad network: readiness and show per placement id,
// and the same three events as the ad manager, which forwards them. One instance lives.
class KestroAdsScript : public engine::Component {
 public:
  static KestroAdsScript* Instance();

  std::string iosGameID;
  std::string andGameID;
  std::string gameId;  // set to andGameID when the component starts
  bool testMode = false;

  static inline AdEvent InterstitialAdCompleted;
  static inline AdEvent RewardedAdSkipped;
  static inline AdEvent RewardedAdCompleted;

  static bool IsInterstitialAdReady(const std::string& placementId);
  static bool IsRewardedAdReady(const std::string& placementId);
  static void ShowInterstitialAd(const std::string& placementId);
  static void ShowRewardedAd(const std::string& placementId);

  KestroAdsScript() = default;
  ~KestroAdsScript() override;

  void Awake() override;
  void Start() override;
};

}  // namespace game
