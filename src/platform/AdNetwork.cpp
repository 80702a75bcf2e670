/*
 * Simulates two ad networks with timers. RequestLoad marks a kind as loading, Update adds up its
 * seconds, IsReady compares them with loadSeconds, Show takes the ad up, and Finish reports the
 * outcome to the callback and then the listeners. Timers and listeners belong to each network,
 * while the readiness override and the removed-ads entry are shared.
 */
#include "platform/AdNetwork.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PreferenceStore.h"

namespace platform {

namespace {
// The services layer keeps its own removed-ads entry, apart from the game's keys.
const std::string kRemovedKey = "platform.ads_removed";
}  // namespace

// Never destroyed: components that stop listening in their destructors may run at exit.
AdNetwork& AdNetwork::Instance() {
  static AdNetwork* n = new AdNetwork(false);
  return *n;
}

AdNetwork& AdNetwork::Placements() {
  static AdNetwork* n = new AdNetwork(true);
  return *n;
}

AdNetwork* AdNetwork::Showing() {
  // The default network wins if both have an ad up.
  if (Instance().showing()) return &Instance();
  if (Placements().showing()) return &Placements();
  return nullptr;
}

void AdNetwork::Tick(float dt) {
  Instance().Update(dt);
  Placements().Update(dt);
}

void AdNetwork::Update(float dt) {
  // Seconds keep counting while an ad is showing, so the next one can load behind it.
  for (int k = 0; k < 2; ++k)
    if (loading_[k]) loaded_[k] += dt;
  if (nativeLoading_) {
    nativeElapsed_ += dt;
    if (nativeElapsed_ >= loadSeconds) {
      nativeLoading_ = false;
      nativeLoaded_ = true;
    }
  }
}

bool AdNetwork::IsReady(Kind kind) const {
  // Checked before the override, so forcing readiness on does not wake a network that was not
  // started.
  if (!initialized_) return false;
  if (override_ >= 0) return override_ == 1 && !showing_;
  const int k = static_cast<int>(kind);
  return !showing_ && loading_[k] && loaded_[k] >= loadSeconds;
}

void AdNetwork::RequestLoad(Kind kind) {
  const int k = static_cast<int>(kind);
  // The flag stays set once the ad is ready, so asking again does not restart the timer.
  if (loading_[k]) return;
  loading_[k] = true;
  loaded_[k] = 0;
}

void AdNetwork::SetReadyOverride(bool ready) { override_ = ready ? 1 : 0; }

void AdNetwork::Initialize(const std::string& gameId, bool testMode) {
  if (initialized_) return;
  initialized_ = true;
  engine::Log("ad network started: " + (gameId.empty() ? std::string("(no game id)") : gameId) +
              (testMode ? " test mode" : ""));
}

bool AdNetwork::Show(Kind kind, const std::string& place, FinishCallback onFinish) {
  if (showing_ || !IsReady(kind)) return false;
  showing_ = true;
  showingKind_ = kind;
  place_ = place;
  onFinish_ = std::move(onFinish);
  const int k = static_cast<int>(kind);
  loaded_[k] = 0;  // the next one loads again
  loading_[k] = autoLoad;
  engine::Log("ad shown: " + place);
  return true;
}

void AdNetwork::Finish(Outcome outcome) {
  if (!showing_) return;
  // State is cleared and copied out before any callback, because a callback may call Show and
  // overwrite it.
  showing_ = false;
  const Kind kind = showingKind_;
  const std::string place = place_;
  auto finish = std::move(onFinish_);
  onFinish_ = nullptr;
  if (finish) finish(outcome);
  // Iterating over a copy lets listeners add or remove entries; such changes count from the next
  // event.
  auto copy = listeners_;
  for (auto& [id, l] : copy) l(kind, outcome, place);
}

int AdNetwork::AddListener(Listener l) {
  listeners_.emplace_back(nextId_, std::move(l));
  return nextId_++;
}

void AdNetwork::RemoveListener(int id) { std::erase_if(listeners_, [id](auto& p) { return p.first == id; }); }

void AdNetwork::ResetOne() {
  loaded_[0] = loaded_[1] = 0;
  loading_[0] = loading_[1] = true;
  autoLoad = true;
  showing_ = false;
  onFinish_ = nullptr;
  // nextId_ is kept, so an id from before the reset cannot match a later listener.
  listeners_.clear();
  nativeLoading_ = nativeLoaded_ = false;
  nativeElapsed_ = 0;
  nativeClickable_ = nullptr;
}

void AdNetwork::Reset() {
  override_ = -1;
  Instance().ResetOne();
  Placements().ResetOne();
  Placements().initialized_ = false;
}

void AdNetwork::RemoveAds() { engine::PlayerPrefs::SetInt(kRemovedKey, 1); }

void AdNetwork::ResetRemoveAds() { engine::PlayerPrefs::SetInt(kRemovedKey, 0); }

bool AdNetwork::IsAdRemoved() const { return engine::PlayerPrefs::GetInt(kRemovedKey, 0) == 1; }

void AdNetwork::HideBanner() { engine::Log("ad banner hidden"); }

void AdNetwork::LoadNativeAd() {
  if (nativeLoading_) return;
  nativeLoading_ = true;
  nativeElapsed_ = 0;
  // The content is filled in at once, but Update reports it loaded only after loadSeconds.
  native_ = NativeAd{"Kestro Games", "Sort, stack and match tiles in a calm little puzzle.", "Install",
                     "Tile Harbor", "Free", "Google Play", 4.5, "ui/ark", {"ui/planet3"}};
}

}  // namespace platform
