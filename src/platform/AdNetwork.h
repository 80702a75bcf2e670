#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Our stand-in for an ad network: ads become ready after a load time; a shown rewarded ad ends
// as completed or skipped, an interstitial as closed. Events arrive on the main thread, from
// the front end's ad card or the script driver.
class AdNetwork {
 public:
  enum class Kind { Rewarded, Interstitial };
  enum class Outcome { Completed, Skipped };
  using Listener = std::function<void(Kind, Outcome, const std::string& place)>;

  static AdNetwork& Instance();

  // Seconds from a request until an ad is ready; 0 keeps one always ready.
  float loadSeconds = 2.0f;
  void Update(float unscaledDt);
  bool IsReady(Kind kind) const;
  // Forces readiness on or off (the driver's "ad ready on|off"); off holds until turned on.
  void SetReadyOverride(bool ready);

  bool Show(Kind kind, const std::string& place);
  bool showing() const { return showing_; }
  Kind showingKind() const { return showingKind_; }
  const std::string& showingPlace() const { return place_; }
  // The viewer watched to the end, or closed the ad early.
  void Finish(Outcome outcome);

  int AddListener(Listener l);
  void RemoveListener(int id);
  void Reset();

 private:
  float loaded_[2] = {0, 0};
  int override_ = -1;  // -1 none, 0 never ready, 1 always ready
  bool showing_ = false;
  Kind showingKind_ = Kind::Rewarded;
  std::string place_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace platform
