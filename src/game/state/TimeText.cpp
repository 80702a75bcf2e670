/*
 * Turns durations into clamped whole seconds and two-digit texts; for example, 3725 seconds gives
 * 1, 62 % 60 = 2 and 5, so "01:02:05".
 */
#include "game/state/TimeText.h"

#include <cmath>
#include <cstdio>

namespace game {

long long TimeText::Whole(double seconds, bool round) {
  if (!(seconds > 0)) return 0;  // also NaN
  if (seconds >= static_cast<double>(kMaxSeconds)) return kMaxSeconds;
  return static_cast<long long>(round ? std::llround(seconds) : std::floor(seconds));
}

std::string TimeText::Clock(long long seconds) {
  if (seconds < 0) seconds = 0;
  if (seconds > kMaxSeconds) seconds = kMaxSeconds;
  // The clamp above keeps the text within eight characters, so it fits with its terminator.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return buf;
}

std::string TimeText::Field(long long value) {
  if (value < 0) value = 0;
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", value);
  return buf;
}

}  // namespace game
