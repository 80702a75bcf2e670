#include "platform/Tracking.h"

#include <algorithm>

#include "engine/Log.h"

namespace platform {

Tracking& Tracking::Instance() {
  static Tracking t;
  return t;
}

void Tracking::TrackEvent(const std::string& name, const std::string& value) {
  // The receivers keep the sending; a long session keeps only the latest events here.
  if (events_.size() >= kKept) events_.erase(events_.begin(), events_.begin() + kKept / 2);
  events_.push_back({name, value});
  engine::Log("track " + name + " " + value);
}

int Tracking::Count(const std::string& name) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) { return e.name == name; }));
}

}  // namespace platform
