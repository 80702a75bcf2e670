/*
 * Rolls the chance that a coin purchase earns free upgrade levels.
 */
#include "game/windows/CarFreeUp.h"

#include "engine/Random.h"
#include "game/state/PlayerProgress.h"

namespace game {

int CarFreeUp::GetFreeUpLv(int buildLv, int payType) {
  if (payType != 0) return 0;
  const int d = buildLv - PlayerProgress::Get().maxBuildByCoinLv;
  if (d < 0 || d > 5) return 0;
  const int r = engine::Random::Range(1, 100);
  // With d = 2, a roll of at most 30 gives 2 levels.
  return r <= static_cast<int>(rateArray[d] * 100.0f) ? upLvArray[d] : 0;
}

}  // namespace game
