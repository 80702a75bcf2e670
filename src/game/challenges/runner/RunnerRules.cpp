/*
 * Turns player progress and bought upgrades into a run's numbers, and a level into its target.
 * SetUp works in stages, each replacing or adding to the one before, and bounds the results last.
 */
#include "game/challenges/runner/RunnerRules.h"

#include <algorithm>
#include <cmath>

namespace game::runner {

int64_t RunnerRules::Target(int level) {
  const double n = std::clamp(level, 1, kMaxLevel);
  if (n <= 20) return static_cast<int64_t>(std::floor(50 * n * n + 150 * n + 2800));
  // Level 20 asks for 25800 by the first formula, level 21 for 27603 by this one.
  return static_cast<int64_t>(std::floor((25 * (n + 11) * (n + 11) + 125 * n + 4250) * 0.85));
}

RunnerSetUp RunnerRules::SetUp(int lv, int topAnimal, int sizecount, int lengthcount, const RunnerSetUp& saved) {
  RunnerSetUp s = saved;
  sizecount = std::clamp(sizecount, 0, kMaxUpgrades);
  lengthcount = std::clamp(lengthcount, 0, kMaxUpgrades);
  // A long-lived player's level would spawn thousands: the counts are summed wide and capped.
  int64_t spawned = saved.noofanimals;
  if (lv > 0) {
    s.animals = lv + 2;
    spawned = 6LL * lv + 14;
  }
  if (topAnimal > 0) {
    s.length = 40 * topAnimal + 100;
    // Level 5 with top animal 3 gives 44 + 12 = 56 animals on a track of 220.
    spawned += 6LL * topAnimal - 6;
  }
  if (sizecount > 0) {
    s.animals += sizecount;
    spawned += 6LL * sizecount;
  }
  if (lengthcount > 0) {
    s.length += kLengthStep * lengthcount;
    spawned += 6LL * lengthcount;
  }
  s.animals = std::clamp(s.animals, 1, kMaxLevel);
  s.length = std::clamp(s.length, kMinLength, kMaxLength);
  s.noofanimals = static_cast<int>(std::clamp<int64_t>(spawned, 0, kMaxSpawned));
  s.noAnimals = std::min(s.animals, kMaxCatches);
  s.sizeMaxed = s.noAnimals >= kMaxCatches;
  return s;
}

// The reward stays at 2 up to top animal 19; 20 gives 3.
int RunnerRules::Reward(int topAnimal) { return std::max(2, topAnimal / 10 + 1); }

}  // namespace game::runner
