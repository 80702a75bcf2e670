#include <algorithm>
#include <chrono>

#include "engine/Clock.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/membership/GoldVip.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/LatestTime.h"
#include "game/state/ManagerTask.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

namespace {
bool IsDailyTask(const ModelTask& t) { return t.TaskId == "1900" || t.TaskId == "1901"; }
}  // namespace

void CarGameManager::InitDailyTask() {
  using namespace std::chrono;
  const local_seconds last{seconds{ManagerUserInfo::GetLongDataByKey("LoginTime")}};
  const local_days lastDay = floor<days>(last);
  // A clock set back counts as the latest time seen: no second daily reset after it goes forward.
  const int64_t behind = LatestTime::Now() - DataManager::ConvertDateTimeToLong(DataManager::LocalNow());
  const local_days today = floor<days>(DataManager::LocalNow() + seconds{std::max<int64_t>(behind, 0)});
  if (lastDay < today) {
    ManagerUserInfo::SetDataByKey("IsGetDailyVipReward", 0);
    for (ModelTask& t : DataManager::taskInfoList) {
      if (!IsDailyTask(t)) continue;
      t.CurAchieveNum = 0;
      t.IsGet = 0;
      ManagerTask::SetTaskXmlData(t);
    }
    for (const FieldMap& row : CarGlobalKeyValue::GetXmlData(DataManager::OfflineInfoXML)) {
      auto it = row.find("Multiple");
      if (it != row.end()) ManagerUserInfo::SetDataByKey("offlineTimes" + it->second, 0);
    }
    if (DataManager::isGoldVip == 1) GoldVip::GetDailyVipReward();
  }
  ShowQuestMarkers(false);
  if (DataManager::getMaxBuildLv < 8) return;
  for (const ModelTask& t : DataManager::taskInfoList)
    if (t.IsGet != 1 && t.CurAchieveNum >= t.NeedAchieveNum) ShowQuestMarkers(true);
}

void CarGameManager::UpdateDailyTask(const std::string& taskId) {
  for (ModelTask& t : DataManager::taskInfoList) {
    if (t.TaskId != taskId || t.IsGet == 1) continue;
    t.CurAchieveNum += 1;
    ManagerTask::SetTaskXmlData(t);
    if (t.CurAchieveNum >= t.NeedAchieveNum) ShowQuestMarkers(true);
    return;
  }
}

}  // namespace game
