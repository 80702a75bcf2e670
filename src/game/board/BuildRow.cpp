/*
 * Fetches one level's row from the build table and reads typed values out of it. Callers get the
 * row once through Of, so level 3 looks up "Build3", and hand it to the readers.
 */
#include "game/board/BuildRow.h"

#include <string>

#include "game/state/CarGlobalKeyValue.h"
#include "game/state/ManagerBuild.h"

namespace game {

FieldMap BuildRow::Of(int level) {
  return CarGlobalKeyValue::GetXmlDataByKey(ManagerBuild::store.root, "Build" + std::to_string(level));
}

// A ProfitSec of 1.5 with Units 2 means 1.5 x 1000 x 1000 = 1,500,000.
BigNumber BuildRow::ProfitSec(const FieldMap& row) {
  return BigNumber(CarGlobalKeyValue::GetDoubleDataByKey(row, "ProfitSec", 0),
                   CarGlobalKeyValue::GetIntDataByKey(row, "Units", 0));
}

BigNumber BuildRow::Price(const FieldMap& row) {
  return BigNumber(CarGlobalKeyValue::GetDoubleDataByKey(row, "Price", 0),
                   CarGlobalKeyValue::GetIntDataByKey(row, "PriceUnit", 0));
}

float BuildRow::CircleTime(const FieldMap& row) { return CarGlobalKeyValue::GetFloatDataByKey(row, "CircleTime", kDefaultCircleTime); }

int BuildRow::MergeExp(const FieldMap& row) { return CarGlobalKeyValue::GetIntDataByKey(row, "MergeExp", 0); }

}  // namespace game
