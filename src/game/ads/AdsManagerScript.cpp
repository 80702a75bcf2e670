/*
 * Puts two ad networks behind one set of static calls and events. A request goes to the default
 * network if it has an ad ready, otherwise to KestroAdsScript. Results come back through a
 * listener on the default network and three handlers on KestroAdsScript's events, and are raised
 * again as this class's own events. The live instance owns those registrations, while the events
 * and places are static. Awake has to run before OnEnable and Start, since both do nothing unless
 * this is the live instance.
 */
#include "game/ads/AdsManagerScript.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/ads/KestroAdsScript.h"
#include "game/state/GameFlags.h"
#include "platform/AdNetwork.h"

namespace game {

namespace {
AdsManagerScript* gInstance = nullptr;
using platform::AdNetwork;

void RequestLoad(AdNetwork::Kind kind, const char* what) {
  auto& net = AdNetwork::Instance();
  engine::Log(std::string(what) + " load requested, auto load " + (net.autoLoad ? "on" : "off"));
  net.RequestLoad(kind);
}
}  // namespace

AdsManagerScript* AdsManagerScript::Instance() { return gInstance; }

bool AdsManagerScript::live() const { return gInstance == this; }

void AdsManagerScript::Awake() {
  // A second manager gives up its whole node and never becomes live, so it registers no handlers
  // and no result is raised twice.
  if (gInstance && gInstance != this) {
    node()->Destroy();
    return;
  }
  gInstance = this;
  engine::Engine::Instance().DontDestroyOnLoad(node());
}

void AdsManagerScript::Start() {
  if (!live()) return;
  // KestroAdsScript treats an empty placement id as not ready, so its ads can be used only once
  // these ids are filled in.
  rewardedAdId = placementRewardedAdId;
  interstitialAdId = placementInterstitialAdId;
}

void AdsManagerScript::OnEnable() {
  if (!live()) return;
  // The ids returned here and below are kept so that StopListening can take off exactly these
  // handlers.
  networkListener_ = AdNetwork::Instance().AddListener(
      [](AdNetwork::Kind kind, AdNetwork::Outcome outcome, const std::string& place) {
        const auto net = AdNetworkId::Default;
        if (kind == AdNetwork::Kind::Interstitial) {
          InterstitialAdCompleted.Raise(net, AdLocation::Default);
          GameFlags::isAd = false;
        } else {
          // Any rewarded outcome other than Completed is raised as skipped.
          RaiseRewarded(outcome == AdNetwork::Outcome::Completed, net, place);
        }
      });
  kestroIds_[0] = KestroAdsScript::InterstitialAdCompleted.Add([](AdNetworkId n, AdLocation l) {
    InterstitialAdCompleted.Raise(n, l);
    GameFlags::isAd = false;
  });
  kestroIds_[1] = KestroAdsScript::RewardedAdSkipped.Add([](AdNetworkId n, AdLocation) {
    // The exchange empties kestroPlace_ before the raise, so a place stored by a handler that asks
    // for the next ad during the raise is not wiped afterwards.
    RaiseRewarded(false, n, std::exchange(kestroPlace_, {}));
  });
  kestroIds_[2] = KestroAdsScript::RewardedAdCompleted.Add([](AdNetworkId n, AdLocation) {
    RaiseRewarded(true, n, std::exchange(kestroPlace_, {}));
  });
}

// Whoever listens, the ad is over: a result nobody takes must not leave the game waiting on it.
void AdsManagerScript::RaiseRewarded(bool completed, AdNetworkId network, const std::string& place) {
  // Set before the raise because RewardedAdListener compares it with its own place inside the
  // handlers, and cleared after it so that no stale place matches.
  endingPlace_ = place;
  (completed ? RewardedAdCompleted : RewardedAdSkipped).Raise(network, AdLocation::Default);
  endingPlace_.clear();
  GameFlags::isAd = false;
}

std::string AdsManagerScript::ShowingPlace() {
  AdNetwork* net = AdNetwork::Showing();
  if (!net) return {};
  if (net->showingKind() == AdNetwork::Kind::Interstitial) return "interstitial";
  // The default network remembers the place it was given; for the second one the place comes from
  // what ShowRewardedAd stored.
  return net == &AdNetwork::Instance() ? net->showingPlace() : kestroPlace_;
}

// A scene torn down at once (engine reset) destroys components without OnDisable/OnDestroy.
AdsManagerScript::~AdsManagerScript() {
  // Does nothing if OnDisable has already run, as the ids are zero by then. It also does nothing
  // for a duplicate, which never registered.
  StopListening();
  if (live()) gInstance = nullptr;
}

void AdsManagerScript::OnDisable() { StopListening(); }

void AdsManagerScript::StopListening() {
  if (networkListener_) AdNetwork::Instance().RemoveListener(networkListener_);
  networkListener_ = 0;
  if (kestroIds_[0]) KestroAdsScript::InterstitialAdCompleted.Remove(kestroIds_[0]);
  if (kestroIds_[1]) KestroAdsScript::RewardedAdSkipped.Remove(kestroIds_[1]);
  if (kestroIds_[2]) KestroAdsScript::RewardedAdCompleted.Remove(kestroIds_[2]);
  kestroIds_[0] = kestroIds_[1] = kestroIds_[2] = 0;
}

bool AdsManagerScript::IsAdRemoved() { return AdNetwork::Instance().IsAdRemoved(); }

bool AdsManagerScript::IsInterstitialAdReady() {
  return AdNetwork::Instance().IsReady(AdNetwork::Kind::Interstitial) || KestroAdsScript::IsInterstitialAdReady(interstitialAdId);
}

bool AdsManagerScript::IsRewardedAdReady() {
  return AdNetwork::Instance().IsReady(AdNetwork::Kind::Rewarded) || KestroAdsScript::IsRewardedAdReady(rewardedAdId);
}

void AdsManagerScript::ShowInterstitialAd() {
  if (AdNetwork::Instance().IsReady(AdNetwork::Kind::Interstitial))
    AdNetwork::Instance().Show(AdNetwork::Kind::Interstitial, "interstitial");
  else if (KestroAdsScript::IsInterstitialAdReady(interstitialAdId))
    KestroAdsScript::ShowInterstitialAd(interstitialAdId);
}

void AdsManagerScript::ShowRewardedAd(const std::string& place) {
  if (AdNetwork::Instance().IsReady(AdNetwork::Kind::Rewarded))
    AdNetwork::Instance().Show(AdNetwork::Kind::Rewarded, place);
  else if (KestroAdsScript::IsRewardedAdReady(rewardedAdId)) {
    // Stored before the show, because the second network's events carry no place and their
    // handlers read it from here.
    kestroPlace_ = place;
    KestroAdsScript::ShowRewardedAd(rewardedAdId);
  } else
    engine::Log("rewarded ad not ready: " + place);
}

void AdsManagerScript::RequestRewardedAdLoad() { RequestLoad(AdNetwork::Kind::Rewarded, "rewarded ad"); }

void AdsManagerScript::RequestInterstitialAdLoad() { RequestLoad(AdNetwork::Kind::Interstitial, "interstitial"); }

}  // namespace game
