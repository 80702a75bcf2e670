/*
 * Passes readiness checks and show requests to AdNetwork's placement-based side and turns the
 * outcome of a shown ad into this class's static events. Start must have initialised the network
 * with the game id. AdsManagerScript listens to the events and raises them again as its own.
 */
#include "game/ads/KestroAdsScript.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "platform/AdNetwork.h"
#include "game/tracking/AppsflyerMgr.h"

namespace game {

namespace {
KestroAdsScript* gInstance = nullptr;
using platform::AdNetwork;

// Readiness is asked per kind of ad; the placement id only has to be non-empty.
bool Ready(AdNetwork::Kind kind, const std::string& placementId) {
  return !placementId.empty() && AdNetwork::Placements().IsReady(kind);
}
}  // namespace

KestroAdsScript* KestroAdsScript::Instance() { return gInstance; }

void KestroAdsScript::Awake() {
  if (gInstance && gInstance != this) {
    node()->Destroy();
    return;
  }
  // No call to keep the node across scenes is needed here, since BuildAdsManager puts this on the
  // same node as AdsManagerScript, which makes that call.
  gInstance = this;
}

void KestroAdsScript::Start() {
  if (gInstance != this) return;
  gameId = andGameID;
  AdNetwork::Placements().Initialize(gameId, testMode);
}

KestroAdsScript::~KestroAdsScript() {
  if (gInstance == this) gInstance = nullptr;
}

bool KestroAdsScript::IsInterstitialAdReady(const std::string& placementId) {
  return Ready(AdNetwork::Kind::Interstitial, placementId);
}

bool KestroAdsScript::IsRewardedAdReady(const std::string& placementId) { return Ready(AdNetwork::Kind::Rewarded, placementId); }

// When nothing is ready this returns without raising an event, so a caller that waits for the end
// must check readiness first, as AdsManagerScript does.
void KestroAdsScript::ShowInterstitialAd(const std::string& placementId) {
  if (!IsInterstitialAdReady(placementId)) return;
  AdNetwork::Placements().Show(AdNetwork::Kind::Interstitial, placementId, [](AdNetwork::Outcome) {
    InterstitialAdCompleted.Raise(AdNetworkId::Kestro, AdLocation::Default);
  });
}

void KestroAdsScript::ShowRewardedAd(const std::string& placementId) {
  if (!IsRewardedAdReady(placementId)) return;
  AdNetwork::Placements().Show(AdNetwork::Kind::Rewarded, placementId, [](AdNetwork::Outcome outcome) {
    // Only Skipped goes to the skip event; any other outcome counts as completed. Tracking comes
    // before the raise, so it is done before any handler runs.
    if (outcome == AdNetwork::Outcome::Skipped) {
      AppsflyerMgr::TrackEvent("KestroAdsRewardSkip", "1");
      RewardedAdSkipped.Raise(AdNetworkId::Kestro, AdLocation::Default);
    } else {
      AppsflyerMgr::TrackEvent("KestroAdsRewardComplete", "1");
      RewardedAdCompleted.Raise(AdNetworkId::Kestro, AdLocation::Default);
    }
  });
}

}  // namespace game
