#pragma once
#include "game/state/BigNumber.h"
#include "game/state/FieldMap.h"

namespace game {

// The build table's row of one animal level ("Build" + level of "BuildInfo") and the amounts
// the board reads from it; a value that does not parse counts as 0.
class BuildRow {
 public:
  static FieldMap Of(int level);
  static BigNumber ProfitSec(const FieldMap& row);  // "ProfitSec" x 1000^"Units"
  static BigNumber Price(const FieldMap& row);      // "Price" x 1000^"PriceUnit"
  // A lap time that does not parse keeps the runners' default.
  static constexpr float kDefaultCircleTime = 5.8f;
  static float CircleTime(const FieldMap& row);
  static int MergeExp(const FieldMap& row);
};

}  // namespace game
