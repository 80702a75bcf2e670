/*
 * Passes tracking events to the platform's receiver, or in the base class just logs a notice and
 * drops them. The receiver takes a key, a count and an optional text, so a map of details is first
 * flattened by Segmentation.
 */
#include "game/tracking/norvaTrace.h"

#include "engine/Log.h"
#include "platform/Tracking.h"

namespace game {

namespace {
constexpr const char* kNotImplemented = "Not Implement!!! Ignore it, if you are in editor";
}

void norvaTrace::RecordEvent(const std::string&, int) { engine::Log(kNotImplemented); }
void norvaTrace::RecordEvent(const std::string&, const Dic&, int) { engine::Log(kNotImplemented); }
void norvaTrace::StartEvent(const std::string&) { engine::Log(kNotImplemented); }
void norvaTrace::EndEvent(const std::string&) { engine::Log(kNotImplemented); }

std::string norvaTrace::Segmentation(const Dic& dic) {
  std::string s;
  // Pairs come out in key order, since std::map is sorted, whatever order they were added in.
  for (const auto& [k, v] : dic) s += k + "=" + v + ";";
  return s;
}

// The base's one-argument form also lands here, with a count of 1, through the virtual call.
void NOrvaStandInTrack::RecordEvent(const std::string& key, int count) { platform::Tracking::Instance().Tracker(key, count); }

void NOrvaStandInTrack::RecordEvent(const std::string& key, const Dic& dic, int count) {
  platform::Tracking::Instance().Tracker(key, count, Segmentation(dic));
}

// Start and end travel as two separate keys, "start:x" and "end:x" for an event "x".
void NOrvaStandInTrack::StartEvent(const std::string& key) { platform::Tracking::Instance().Tracker("start:" + key, 1); }
void NOrvaStandInTrack::EndEvent(const std::string& key) { platform::Tracking::Instance().Tracker("end:" + key, 1); }

}  // namespace game
