/*
 * Records analytics, attribution and tracker events as receipts. The three public methods that
 * take them build an Event and pass it to Keep, which appends it to a list in memory and, when a
 * file is set, to that file as a line of JSON. Count looks at the memory, Last at the file and its
 * predecessor.
 */
#include "platform/Tracking.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace platform {

namespace {
std::filesystem::path Older(const std::filesystem::path& file) { return file.string() + ".1"; }

// Adds to what lines already holds and drops from the front, so reading the older file and then
// the current one leaves the last n lines of both together.
void ReadLines(const std::filesystem::path& file, std::deque<std::string>& lines, size_t n) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    lines.push_back(line);
    if (lines.size() > n) lines.pop_front();
  }
}
}  // namespace

Tracking& Tracking::Instance() {
  static Tracking t;
  return t;
}

void Tracking::SetFile(const std::filesystem::path& file) { file_ = file; }

void Tracking::Analytics(const std::string& name) { Keep({"analytics", name, "", engine::Clock::NowSeconds()}); }

void Tracking::Attribution(const std::string& name, const std::string& value) {
  Keep({"attribution", name, value, engine::Clock::NowSeconds()});
}

void Tracking::Tracker(const std::string& key, int count, const std::string& segmentation) {
  Event e{"tracker", key, std::to_string(count), engine::Clock::NowSeconds()};
  if (!segmentation.empty()) e.value += " " + segmentation;
  Keep(std::move(e));
}

void Tracking::Keep(Event e) {
  // While sending_ is false an event reaches neither memory nor file.
  if (!sending_) return;
  // A long session keeps only the latest receipts in memory; the file holds the rest.
  if (events_.size() >= kKept) events_.erase(events_.begin(), events_.begin() + kKept / 2);
  if (!file_.empty()) {
    std::error_code ec;
    // For a missing file, file_size sets ec and returns a huge value, so ec is tested after it.
    // The rename replaces the previous older file, so a single one is kept.
    if (std::filesystem::file_size(file_, ec) >= kFileLimit && !ec) std::filesystem::rename(file_, Older(file_), ec);
    const nlohmann::json j = {{"to", e.to}, {"name", e.name}, {"value", e.value}, {"time", e.time}};
    std::ofstream out(file_, std::ios::app);
    out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    if (!out) engine::Log("tracking: cannot write " + file_.string());
  }
  events_.push_back(std::move(e));
}

int Tracking::Count(const std::string& name) const {
  return static_cast<int>(
      std::count_if(events_.begin(), events_.end(), [&](const Event& e) { return e.to == "analytics" && e.name == name; }));
}

std::vector<Tracking::Event> Tracking::Last(size_t n) const {
  std::vector<Event> out;
  if (file_.empty() || n == 0) return out;
  std::deque<std::string> lines;
  ReadLines(Older(file_), lines, n);
  ReadLines(file_, lines, n);
  for (const std::string& line : lines) {
    // A line cut short by a kill, or edited by hand, is skipped.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    // The n lines are picked before this check, so a damaged one shortens the result: 5 asked, 1
    // bad, 4 returned.
    if (!j.is_object()) continue;
    try {
      out.push_back({j.value("to", ""), j.value("name", ""), j.value("value", ""), j.value("time", int64_t{0})});
    } catch (const nlohmann::json::exception&) {
    }
  }
  return out;
}

}  // namespace platform
