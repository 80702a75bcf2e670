/*
 * Keeps one pair of handlers registered on the ad manager's rewarded events, either until Stop or
 * for a single result. Both public entry points go through Add, and the two stored ids let Stop
 * take off exactly what Add put on.
 */
#include "game/ads/RewardedAdListener.h"

#include "game/ads/AdsManagerScript.h"

namespace game {

void RewardedAdListener::Listen(std::function<void()> onCompleted, std::function<void()> onSkipped) {
  Add(std::move(onCompleted), std::move(onSkipped), false);
}

void RewardedAdListener::ListenOnce(std::function<void()> onCompleted, std::function<void()> onSkipped) {
  Add(std::move(onCompleted), std::move(onSkipped), true);
}

void RewardedAdListener::Add(std::function<void()> onCompleted, std::function<void()> onSkipped, bool once) {
  // Listening again replaces the earlier pair, so one result cannot call both old and new
  // handlers.
  Stop();
  // The handlers may destroy this listener's owner; they copy what they need before calling.
  completedId_ = AdsManagerScript::RewardedAdCompleted.Add([this, once, fn = std::move(onCompleted)](AdNetworkId, AdLocation) {
    auto call = fn;
    // Stop runs before the handler, so a handler that calls ListenOnce again keeps its new
    // registration.
    if (once) Stop();
    if (call) call();
  });
  skippedId_ = AdsManagerScript::RewardedAdSkipped.Add([this, once, fn = std::move(onSkipped)](AdNetworkId, AdLocation) {
    auto call = fn;
    if (once) Stop();
    if (call) call();
  });
}

void RewardedAdListener::Stop() {
  if (completedId_) AdsManagerScript::RewardedAdCompleted.Remove(completedId_);
  if (skippedId_) AdsManagerScript::RewardedAdSkipped.Remove(skippedId_);
  completedId_ = skippedId_ = 0;
}

}  // namespace game
