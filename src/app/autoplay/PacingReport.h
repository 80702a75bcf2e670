#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay/PacingRun.h"

namespace app {

// The autoplay's report in a folder: the run's figures ("pacing-ads-<policy>.tsv"), and from
// every run found there `pacing.md` (runs side by side, then each run's goals, coins and
// income, and longest waits) and `pacing.png` (animal level and log income against play time).
class PacingReport {
 public:
  static bool Write(const PacingRun& run, const std::filesystem::path& dir, std::string& error);
  static std::string Markdown(const std::vector<PacingRun>& runs);
};

}  // namespace app
