#pragma once
#include "game/state/BigNumber.h"

namespace game {

// The coins of a won capture: fewer taps pay more (100 / taps, at least 1), times the highest
// animal level, times a base that grows with that level and the era.
struct CaptureReward {
  static BigNumber Coins(int costStep, int maxBuildLv, int era);
  static double Base(int maxBuildLv, int era);
};

}  // namespace game
