#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"

namespace engine {
class Node;
}

namespace platform {

// Our stand-in for an ad network: ads become ready after a load time; a shown rewarded ad ends
// as completed or skipped, an interstitial as closed. Events arrive on the main thread, from
// the front end's ad card or the script driver. Two live in the process: the services layer's
// default network (Instance) and the placement-based second network (Placements).
class AdNetwork {
 public:
  enum class Kind { Rewarded, Interstitial };
  enum class Outcome { Completed, Skipped };
  using Listener = std::function<void(Kind, Outcome, const std::string& place)>;
  using FinishCallback = std::function<void(Outcome)>;

  // What a native ad carries; textures are sprite names.
  struct NativeAd {
    std::string advertiser, body, callToAction, headline, price, store;
    double starRating = 0;
    std::string iconTexture;
    std::vector<std::string> imageTextures;
  };

  static AdNetwork& Instance();
  static AdNetwork& Placements();
  // The network whose ad is up, or nullptr.
  static AdNetwork* Showing();
  // Advances the load timers of both networks; the front end calls it once a frame.
  static void Tick(float unscaledDt);
  // When set, the ad card completes an ad at the end of its countdown; scripts answer ads
  // themselves (`ad complete`, `ad skip`) and switch it off.
  static inline bool cardCompletes = true;

  // Seconds from a request until an ad is ready; 0 keeps one always ready.
  float loadSeconds = 2.0f;
  // Loads the next ad by itself after each show; off, only RequestLoad starts a load.
  bool autoLoad = true;
  void Update(float unscaledDt);
  bool IsReady(Kind kind) const;
  void RequestLoad(Kind kind);
  // Forces readiness of every network on or off (the driver's "ad ready on|off").
  void SetReadyOverride(bool ready);

  // The second network answers only once started with its game id.
  void Initialize(const std::string& gameId, bool testMode);
  bool initialized() const { return initialized_; }

  // `onFinish` runs before the listeners when the shown ad ends.
  bool Show(Kind kind, const std::string& place, FinishCallback onFinish = {});
  bool showing() const { return showing_; }
  Kind showingKind() const { return showingKind_; }
  const std::string& showingPlace() const { return place_; }
  // The viewer watched to the end, or closed the ad early.
  void Finish(Outcome outcome);

  int AddListener(Listener l);
  void RemoveListener(int id);
  // Both networks back to a fresh start (the removed-ads state is kept, as a device keeps it).
  void Reset();

  // Removed ads, kept across runs (gold membership).
  void RemoveAds();
  void ResetRemoveAds();
  bool IsAdRemoved() const;

  // This game shows no banner; the layer is only ever asked to hide it.
  void HideBanner();

  // Native ads: a load makes one ad available after the load time; the card marks it used.
  void LoadNativeAd();
  bool IsNativeAdLoaded() const { return nativeLoaded_; }
  const NativeAd& nativeAd() const { return native_; }
  void SetNativeAdLoaded(bool loaded) { nativeLoaded_ = loaded; }
  void RegisterNativeClickable(engine::Node* node) { nativeClickable_ = node; }
  engine::Node* nativeClickable() const { return nativeClickable_.get(); }

 private:
  AdNetwork(bool needsInit) : initialized_(!needsInit) {}
  void ResetOne();

  float loaded_[2] = {0, 0};
  bool loading_[2] = {true, true};
  static inline int override_ = -1;  // -1 none, 0 never ready, 1 always ready
  bool initialized_;
  bool showing_ = false;
  Kind showingKind_ = Kind::Rewarded;
  std::string place_;
  FinishCallback onFinish_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
  bool nativeLoading_ = false;
  float nativeElapsed_ = 0;
  bool nativeLoaded_ = false;
  NativeAd native_;
  engine::Handle<engine::Node> nativeClickable_;
};

}  // namespace platform
