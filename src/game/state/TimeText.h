#pragma once
#include <string>

namespace game {

// Texts of durations, every field two digits. Times outside what a clock face can show read
// as its ends: nothing left (or not a number) is 00:00:00, more than 99 hours is 99:59:59.
class TimeText {
 public:
  static constexpr long long kMaxSeconds = 99LL * 3600 + 59 * 60 + 59;
  // Whole seconds within [0, kMaxSeconds], rounded to the nearest or truncated.
  static long long Whole(double seconds, bool round);
  // "HH:MM:SS".
  static std::string Clock(long long seconds);
  static std::string Clock(double seconds, bool round) { return Clock(Whole(seconds, round)); }
  // The three fields, hours first, as two-digit texts for a "{0}:{1}:{2}" pattern.
  static std::string Field(long long value);
};

}  // namespace game
