#pragma once
#include <filesystem>
#include <vector>

#include "app/autoplay/PacingRun.h"

namespace app {

// The report's plot: animal level (left axis) and log10 of the income per second (right axis)
// against play time in hours, one colour per run; drawn by our own code into a PNG.
class PacingPlot {
 public:
  static constexpr int kWidth = 960, kHeight = 540;
  static bool Write(const std::vector<PacingRun>& runs, const std::filesystem::path& file);
};

}  // namespace app
