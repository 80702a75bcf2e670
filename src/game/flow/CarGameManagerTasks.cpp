/*
 * Keeps the daily tasks and the quest markers. InitDailyTask resets the daily progress once per
 * day and then sets the markers from the saved tasks, while UpdateDailyTask adds progress as the
 * player acts. Both change the records in SavedRecords in place and write each changed task
 * through ManagerTask.
 */
#include "game/flow/CarGameManager.h"
#include "game/flow/membership/GoldVip.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DailyGrant.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerTask.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"

namespace game {

namespace {
// Only these two tasks start over each day; the others keep their progress.
bool IsDailyTask(const ModelTask& t) { return t.TaskId == "1900" || t.TaskId == "1901"; }
constexpr const char* kTasksDay = "DailyTasksDay";
}  // namespace

void CarGameManager::InitDailyTask() {
  // Each daily thing keeps its own day: a run too short to move "LoginTime" on must not make
  // the next start a new day.
  DailyGrant::SeedFromLoginTime(kTasksDay);
  if (DailyGrant::Due(kTasksDay)) {
    DailyGrant::Mark(kTasksDay);
    for (ModelTask& t : SavedRecords::Get().taskInfoList) {
      if (!IsDailyTask(t)) continue;
      t.CurAchieveNum = 0;
      t.IsGet = 0;
      ManagerTask::SetTaskXmlData(t);
    }
    for (const FieldMap& row : CarGlobalKeyValue::GetXmlData(DataManager::OfflineInfoXML)) {
      // A row whose "Multiple" is 2 resets the counter "offlineTimes2"; rows without the field are
      // skipped.
      auto it = row.find("Multiple");
      if (it != row.end()) ManagerUserInfo::SetDataByKey("offlineTimes" + it->second, 0);
    }
  }
  if (PlayerProgress::Get().isGoldVip == 1) GoldVip::GetDailyVipReward();
  // Markers go off first, so they stay hidden below build level 8 or when no finished task is left
  // with IsGet other than 1.
  ShowQuestMarkers(false);
  if (PlayerProgress::Get().getMaxBuildLv < 8) return;
  for (const ModelTask& t : SavedRecords::Get().taskInfoList)
    if (t.IsGet != 1 && t.CurAchieveNum >= t.NeedAchieveNum) ShowQuestMarkers(true);
}

void CarGameManager::UpdateDailyTask(const std::string& taskId) {
  for (ModelTask& t : SavedRecords::Get().taskInfoList) {
    if (t.TaskId != taskId || t.IsGet == 1) continue;
    t.CurAchieveNum += 1;
    ManagerTask::SetTaskXmlData(t);
    if (t.CurAchieveNum >= t.NeedAchieveNum) ShowQuestMarkers(true);
    // One call advances one record at most, even if an id occurs twice.
    return;
  }
}

}  // namespace game
