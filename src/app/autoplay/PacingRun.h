#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What one autoplay measured: when each goal was reached, coins and income over time, and the
// longest stretches without a new goal. Saved beside the report so that runs with another ad
// policy can be shown side by side.
struct PacingRun {
  struct Event {
    double t = 0;        // seconds of play
    std::string kind;    // "animal", "level", "mist", "era"
    int value = 0;       // the level reached, or the mists cleared of `era`
    int era = 1;
  };
  struct Sample {
    double t = 0;
    double coins = 0, income = 0;  // log10
    int animal = 0, level = 0, era = 1, mists = 0;
  };
  struct Wait {
    double start = 0, length = 0;
    std::string reason;
  };

  std::string ads = "none";
  int seed = 0;
  double hours = 0;         // asked for
  double playSeconds = 0;   // reached
  bool finished = false;    // every mist of the last era cleared
  double wallSeconds = 0;
  long peakKb = 0;
  int adsWatched = 0, adsDeclined = 0, offlineReturns = 0, purchases = 0, merges = 0, sold = 0, upgrades = 0;
  int challengesLeft = 0;  // mini-games the bot was taken into and left
  double offlineSeconds = 0;
  std::vector<Event> events;
  std::vector<Sample> samples;
  std::vector<Wait> waits;

  // The first time a goal was reached, or nothing.
  std::optional<double> When(const std::string& kind, int value, int era = 0) const;
  // The `n` longest waits, longest first.
  std::vector<Wait> Longest(size_t n) const;

  bool Save(const std::filesystem::path& file) const;
  static std::optional<PacingRun> Load(const std::filesystem::path& file);
};

}  // namespace app
