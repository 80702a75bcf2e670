#include "game/windows/BoostGrants.h"

#include <chrono>
#include <climits>
#include <ctime>
#include <string>

#include "engine/Clock.h"
#include "game/presentation/SoundManager.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

void BoostGrants::AddSpeed(float seconds) {
  BoostState::Get().buffSpeedTime += seconds;
  if (BoostState::Get().buffSpeedTime >= BoostState::Get().speedUpTimeLimit)
    BoostState::Get().buffSpeedTime = BoostState::Get().speedUpTimeLimit;
  GameFlags::isSpeedUp = true;
  ManagerUserInfo::SetDataByKey("SpeedBuffTime", BoostState::Get().buffSpeedTime);
  // A grant the player asked for (and maybe watched an ad for) is committed with this frame.
  ManagerUserInfo::SaveData();
  if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(BGMCate::SpeedUp);
}

void BoostGrants::AddIncome(float seconds, float factor) {
  if (!(BoostState::Get().buffIncomeTime > 0)) BoostState::Get().buffIncome *= factor;
  BoostState::Get().buffIncomeTime += seconds;
  ManagerUserInfo::SetDataByKey("BuffIncomeTime", BoostState::Get().buffIncomeTime);
  ManagerUserInfo::SaveData();
  GameFlags::isIncomeUp = true;
}

void BoostGrants::AddAutoMerge(float seconds) {
  BoostState::Get().buffAutoMergeTime += seconds;
  if (BoostState::Get().buffAutoMergeTime >= BoostState::Get().autoMergeTimeLimit)
    BoostState::Get().buffAutoMergeTime = BoostState::Get().autoMergeTimeLimit;
  ManagerUserInfo::SetDataByKey("BuffAutoMergeTime", BoostState::Get().buffAutoMergeTime);
  ManagerUserInfo::SaveData();
}

long long BoostGrants::TodayMidnight() {
  return DataManager::ConvertDateTimeToLong(std::chrono::floor<std::chrono::days>(DataManager::LocalNow()));
}

bool BoostGrants::FreeGrantReady(const char* key, long long waitTime) {
  long long last = ManagerUserInfo::GetLongDataByKey(key);
  // Zero or less counts as never taken.
  if (last <= 0) return true;
  // A day after today was saved under a clock since set back: it is brought back to today.
  if (const long long today = TodayMidnight(); last > today) {
    // The grant then counts as taken today and returns after the coming midnight, instead of
    // staying away until the later date is reached.
    last = today;
    ManagerUserInfo::SetDataByKey(key, std::to_string(today));
  }
  return Now() - last > waitTime;
}

long long BoostGrants::Now() {
  // Asked every frame by the boost windows, and two local-time conversions each: kept for the
  // second and the time zone (as tzset leaves it) it was worked out for.
  struct Memo {
    int64_t second = INT64_MIN;
    long zone = 0;
    int daylight = 0;
    const char* names[2] = {nullptr, nullptr};
    long long now = 0;
  };
  static Memo memo;
  const int64_t second = engine::Clock::NowSeconds();
  if (second != memo.second || memo.zone != ::timezone || memo.daylight != ::daylight || memo.names[0] != ::tzname[0] ||
      memo.names[1] != ::tzname[1])
    memo = {second, ::timezone, ::daylight, {::tzname[0], ::tzname[1]}, DataManager::ConvertDateTimeToLong(DataManager::LocalNow())};
  return memo.now;
}

}  // namespace game
