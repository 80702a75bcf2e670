#include "game/windows/BoostGrants.h"

#include <chrono>

#include "game/presentation/SoundManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

void BoostGrants::AddSpeed(float seconds) {
  DataManager::buffSpeedTime += seconds;
  if (DataManager::buffSpeedTime >= DataManager::speedUpTimeLimit) DataManager::buffSpeedTime = DataManager::speedUpTimeLimit;
  GameFlags::isSpeedUp = true;
  ManagerUserInfo::SetDataByKey("SpeedBuffTime", DataManager::buffSpeedTime);
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(BGMCate::SpeedUp);
}

void BoostGrants::AddIncome(float seconds, float factor) {
  if (!(DataManager::buffIncomeTime > 0)) DataManager::buffIncome *= factor;
  DataManager::buffIncomeTime += seconds;
  ManagerUserInfo::SetDataByKey("BuffIncomeTime", DataManager::buffIncomeTime);
  GameFlags::isIncomeUp = true;
}

void BoostGrants::AddAutoMerge(float seconds) {
  DataManager::buffAutoMergeTime += seconds;
  if (DataManager::buffAutoMergeTime >= DataManager::autoMergeTimeLimit)
    DataManager::buffAutoMergeTime = DataManager::autoMergeTimeLimit;
  ManagerUserInfo::SetDataByKey("BuffAutoMergeTime", DataManager::buffAutoMergeTime);
}

long long BoostGrants::TodayMidnight() {
  return DataManager::ConvertDateTimeToLong(std::chrono::floor<std::chrono::days>(DataManager::LocalNow()));
}

long long BoostGrants::Now() { return DataManager::ConvertDateTimeToLong(DataManager::LocalNow()); }

}  // namespace game
