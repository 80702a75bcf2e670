/*
 * Wraps a pair of callbacks in handlers on the ad manager's two rewarded events and lets them
 * through only for this listener's place. A shared list of places, kept in step by Add and Stop,
 * answers AnyListening.
 */
#include "game/ads/RewardedAdListener.h"

#include <algorithm>
#include <vector>

#include "game/ads/AdsManagerScript.h"

namespace game {

namespace {
// The places of the listeners that listen now, one entry each.
std::vector<std::string>& Listening() {
  static std::vector<std::string> places;
  return places;
}
}  // namespace

bool RewardedAdListener::AnyListening(std::string_view place) {
  return std::ranges::find(Listening(), place) != Listening().end();
}

void RewardedAdListener::Listen(std::string_view place, std::function<void()> onCompleted,
                                std::function<void()> onSkipped) {
  Add(place, std::move(onCompleted), std::move(onSkipped), false);
}

void RewardedAdListener::ListenOnce(std::string_view place, std::function<void()> onCompleted,
                                    std::function<void()> onSkipped) {
  Add(place, std::move(onCompleted), std::move(onSkipped), true);
}

void RewardedAdListener::Add(std::string_view place, std::function<void()> onCompleted,
                             std::function<void()> onSkipped, bool once) {
  // Listening again replaces the earlier pair, so one listener has at most one entry in the list.
  Stop();
  place_ = std::string(place);
  Listening().push_back(place_);
  // The handlers may destroy this listener's owner; they copy what they need before calling.
  auto handler = [this, once](std::function<void()> fn) {
    return [this, once, fn = std::move(fn)](AdNetworkId, AdLocation) {
      // Both events reach listeners of all places; EndingPlace is set for the length of the raise.
      if (AdsManagerScript::EndingPlace() != place_) return;
      auto call = fn;
      // Stopping comes before the call, so a callback that calls ListenOnce on this same object
      // keeps its new registration.
      if (once) Stop();
      if (call) call();
    };
  };
  completedId_ = AdsManagerScript::RewardedAdCompleted.Add(handler(std::move(onCompleted)));
  skippedId_ = AdsManagerScript::RewardedAdSkipped.Add(handler(std::move(onSkipped)));
}

void RewardedAdListener::Stop() {
  if (completedId_) AdsManagerScript::RewardedAdCompleted.Remove(completedId_);
  if (skippedId_) AdsManagerScript::RewardedAdSkipped.Remove(skippedId_);
  // A non-zero id means that Add put one entry in the list. Just one is erased, so if two
  // listeners share a place and one stops, the place still counts as listened to.
  if (completedId_) {
    auto& places = Listening();
    if (auto it = std::ranges::find(places, place_); it != places.end()) places.erase(it);
  }
  completedId_ = skippedId_ = 0;
}

}  // namespace game
