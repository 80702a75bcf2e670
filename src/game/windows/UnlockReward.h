#pragma once
#include "game/state/BigNumber.h"

namespace game {

// The coin reward for unlocking an animal level, shared by the unlock window and the handbook:
// "ProfitSec" x multiplier x level x the current era's scale, at "Units".
class UnlockReward {
 public:
  // 500 when the device language recorded at the first ask was Chinese, else 150.
  static int GetRewardMult();
  // The free claim; the ad reward is twice it.
  static BigNumber Claim(int level);
  // "unlockBuildingReward" + level: -1 never unlocked, 0 unlocked and open, 1 taken.
  static int State(int level);
  static void SetState(int level, int state);
};

}  // namespace game
