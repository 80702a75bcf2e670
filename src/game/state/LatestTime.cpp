/*
 * Gives a clock that never steps back: a reading at or before the saved maximum returns that
 * maximum, and only a later one is stored.
 */
#include "game/state/LatestTime.h"

#include <string>

#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

namespace {
const std::string kKey = "LatestTimeSeen";
}

int64_t LatestTime::Now() {
  const int64_t now = DataManager::ConvertDateTimeToLong(DataManager::LocalNow());
  const int64_t latest = ManagerUserInfo::GetLongDataByKey(kKey);
  if (now <= latest) return latest;
  ManagerUserInfo::SetDataByKey(kKey, std::to_string(now));
  return now;
}

}  // namespace game
