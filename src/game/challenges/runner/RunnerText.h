#pragma once
#include <string>

namespace game::runner {

// Texts of the runner scene put together from table texts and figures.
struct RunnerText {
  // `a` then `b`, with a space between where a Latin word or a colon would otherwise touch
  // ("Target: 3000", "3 lassos"), none before a unit ("140m") and none in scripts written
  // without spaces ("目标：3000").
  static std::string Join(const std::string& a, const std::string& b);
};

}  // namespace game::runner
