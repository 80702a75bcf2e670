#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Stand-in for the three receivers of the game's events: the analytics and attribution services
// and the maker's tracker. Each receipt is kept and appended as one JSON line to the events file
// (events.jsonl in the data folder, rotated at a size limit), so that a player or a tester sees
// exactly what the game would send. With sending switched off nothing is kept or written.
class Tracking {
 public:
  struct Event {
    std::string to;     // "analytics", "attribution" or "tracker"
    std::string name;
    std::string value;  // the attribution value, the tracker's count, empty for analytics
    int64_t time = 0;   // seconds since 1970
  };

  static Tracking& Instance();
  // The file the receipts are appended to; empty keeps them in memory only.
  void SetFile(const std::filesystem::path& file);
  void SetSending(bool on) { sending_ = on; }
  bool sending() const { return sending_; }

  void Analytics(const std::string& name);
  void Attribution(const std::string& name, const std::string& value);
  // `segmentation` is "k=v;..." (empty for none).
  void Tracker(const std::string& key, int count, const std::string& segmentation = "");

  const std::vector<Event>& events() const { return events_; }
  // How often the analytics service received `name` (every report reaches it).
  int Count(const std::string& name) const;
  void Clear() { events_.clear(); }
  // The last `n` receipts of the events file (its older part included), oldest first.
  std::vector<Event> Last(size_t n) const;

  static constexpr uintmax_t kFileLimit = 256 * 1024;

 private:
  void Keep(Event e);
  static constexpr size_t kKept = 1000;
  std::vector<Event> events_;
  std::filesystem::path file_;
  bool sending_ = true;
};

}  // namespace platform
