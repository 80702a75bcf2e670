/*
 * Turns a win's tap count, animal level and era into coins; Coins clamps the level before handing
 * it to Base, which clamps the era.
 */
#include "game/challenges/capture/CaptureReward.h"

#include <algorithm>
#include <cmath>

#include "game/state/Global.h"

namespace game {

double CaptureReward::Base(int maxBuildLv, int era) {
  if (maxBuildLv <= 10) return 10000;
  const double b = maxBuildLv <= 15 ? 60000 : maxBuildLv <= 20 ? 300000 : maxBuildLv <= 30 ? 1500000 : 6000000;
  const int e = std::clamp(era, 1, static_cast<int>(Global::earUpLevelScale.size()));
  return std::floor(b * Global::earUpLevelScale[static_cast<size_t>(e - 1)]);
}

BigNumber CaptureReward::Coins(int costStep, int maxBuildLv, int era) {
  // 40 taps give 2.5; from 100 taps on it stays at 1.
  const double s = std::max(100.0 / std::max(costStep, 1), 1.0);
  const int lv = std::clamp(maxBuildLv, 1, static_cast<int>(Global::AnimalNames.size()));
  return BigNumber(s * lv * Base(lv, era), 0);
}

}  // namespace game
