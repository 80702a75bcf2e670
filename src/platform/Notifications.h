#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Stand-in for the phone's local notifications: this desktop has no notification centre, so the
// schedule is kept in a file of the data folder (it outlives the run, as a phone's would) and every
// change is logged.
class Notifications {
 public:
  struct Entry {
    std::string category, title, body;
    int64_t due = 0;     // seconds since 1970
    int64_t repeat = 0;  // seconds between repeats, 0 for none
  };

  static Notifications& Instance();
  // Reads the schedule kept in `file`; empty forgets it (and keeps the next in memory only).
  void Open(const std::filesystem::path& file);
  bool initialized() const { return initialized_; }
  void Initialize();

  // Both refuse (logged) before Initialize.
  bool ScheduleAfter(const std::string& category, const std::string& title, const std::string& body, int64_t now,
                     int64_t delaySeconds, int64_t repeatSeconds);
  bool ScheduleAt(const std::string& category, const std::string& title, const std::string& body, int64_t due);
  void Cancel(const std::string& category);
  const std::vector<Entry>& scheduled() const { return scheduled_; }

 private:
  void Write() const;
  std::filesystem::path file_;
  std::vector<Entry> scheduled_;
  bool initialized_ = false;
};

}  // namespace platform
