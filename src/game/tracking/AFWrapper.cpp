/*
 * Hands an event's name and value text unchanged to the platform's attribution tracking.
 */
#include "game/tracking/AFWrapper.h"

#include "platform/Tracking.h"

namespace game {

void AFWrapper::TrackEvent(const std::string& eventName, const std::string& eventValues) {
  platform::Tracking::Instance().Attribution(eventName, eventValues);
}

}  // namespace game
