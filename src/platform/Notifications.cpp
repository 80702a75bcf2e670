/*
 * Keeps a schedule of notifications in memory and mirrors it to a JSON file; nothing here fires an
 * entry when it falls due. Open loads the file and clears the initialised flag, so Initialize has
 * to follow Open before the two Schedule methods accept anything. Each change rewrites the whole
 * file through Write, which does nothing without a path.
 */
#include "platform/Notifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SafeFile.h"

namespace platform {

namespace {
constexpr size_t kFileLimit = 64 * 1024;
}

Notifications& Notifications::Instance() {
  static Notifications n;
  return n;
}

void Notifications::Open(const std::filesystem::path& file) {
  file_ = file;
  // Cleared before the early returns below, so an unreadable or malformed file leaves an empty
  // schedule, not the previous one.
  scheduled_.clear();
  initialized_ = false;
  if (file.empty()) return;
  const std::optional<std::string> text = engine::SafeFile::Read(file, kFileLimit);
  if (!text) return;
  // Parsing without exceptions turns malformed text into a discarded value, which is not an array
  // and so takes the branch below.
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_array()) {
    engine::Log("notifications: " + file.string() + " is not a schedule; starting empty");
    return;
  }
  for (const auto& e : j) {
    // Tried entry by entry, so one lacking category or due, or holding a wrong type, costs only
    // itself.
    try {
      scheduled_.push_back({e.at("category").get<std::string>(), e.value("title", ""), e.value("body", ""),
                            e.at("due").get<int64_t>(), e.value("repeat", int64_t{0})});
    } catch (const nlohmann::json::exception&) {
      engine::Log("notifications: an entry of the schedule is damaged; dropped");
    }
  }
}

void Notifications::Initialize() { initialized_ = true; }

bool Notifications::ScheduleAfter(const std::string& category, const std::string& title, const std::string& body,
                                  int64_t now, int64_t delaySeconds, int64_t repeatSeconds) {
  if (!initialized_) {
    engine::Log("notifications: not initialised; " + category + " not scheduled");
    return false;
  }
  // A negative delay counts as 0: now 1000 and delay -5 give due 1000.
  scheduled_.push_back({category, title, body, now + std::max<int64_t>(delaySeconds, 0), std::max<int64_t>(repeatSeconds, 0)});
  engine::Log("notifications: " + category + " due at " + std::to_string(scheduled_.back().due) +
              (repeatSeconds > 0 ? ", every " + std::to_string(repeatSeconds) + " s" : ""));
  Write();
  return true;
}

bool Notifications::ScheduleAt(const std::string& category, const std::string& title, const std::string& body, int64_t due) {
  if (!initialized_) {
    engine::Log("notifications: not initialised; " + category + " not scheduled");
    return false;
  }
  scheduled_.push_back({category, title, body, due, 0});
  engine::Log("notifications: " + category + " due at " + std::to_string(due));
  Write();
  return true;
}

void Notifications::Cancel(const std::string& category) {
  const auto before = scheduled_.size();
  std::erase_if(scheduled_, [&](const Entry& e) { return e.category == category; });
  if (scheduled_.size() == before) return;
  engine::Log("notifications: " + category + " cancelled");
  Write();
}

void Notifications::Write() const {
  if (file_.empty()) return;
  nlohmann::json j = nlohmann::json::array();
  for (const Entry& e : scheduled_)
    j.push_back({{"category", e.category}, {"title", e.title}, {"body", e.body}, {"due", e.due}, {"repeat", e.repeat}});
  // Invalid UTF-8 is replaced, because dump would otherwise throw.
  if (!engine::SafeFile::WriteAtomically(file_, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"))
    engine::Log("notifications: cannot write " + file_.string());
}

}  // namespace platform
