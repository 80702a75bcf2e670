#pragma once
#include <cstdint>

namespace engine {

// The one wall clock of the game: saved timestamps, offline time, daily rules.
// Runs on the system clock unless a test or the script driver fixes it.
class Clock {
 public:
  // Seconds since 1970-01-01 UTC.
  static double Now();
  static int64_t NowSeconds() { return static_cast<int64_t>(Now()); }
  // Switch to a manual clock standing at `seconds`; it only moves through Advance.
  static void SetManual(double seconds);
  static void Advance(double seconds);
  static void UseSystem();
  static bool IsManual();
  // Offset in seconds of local time from UTC at `utcSeconds` (for daily rules).
  static int64_t LocalOffset(int64_t utcSeconds);
};

}  // namespace engine
