#pragma once
#include <cstdint>

namespace game {

// The latest wall-clock time the game has ever seen, in the local seconds of saved timestamps.
// A clock set back, then forward again, must not count the same hours twice: offline earnings
// and the daily reset measure against this, so time before it counts as none.
class LatestTime {
 public:
  // The clock's time, or the latest seen when the clock stands before it; moves the saved
  // figure on (committed with the next save).
  static int64_t Now();
};

}  // namespace game
