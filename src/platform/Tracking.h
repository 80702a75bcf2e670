#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Stand-in for the attribution and analytics receivers: keeps every named event it is sent and
// writes it to the log.
class Tracking {
 public:
  struct Event {
    std::string name, value;
  };
  static Tracking& Instance();
  void TrackEvent(const std::string& name, const std::string& value);
  const std::vector<Event>& events() const { return events_; }
  int Count(const std::string& name) const;
  void Clear() { events_.clear(); }

 private:
  static constexpr size_t kKept = 1000;
  std::vector<Event> events_;
};

}  // namespace platform
