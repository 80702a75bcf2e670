#include "game/state/DailyGrant.h"

#include <chrono>

#include "engine/PreferenceStore.h"
#include "game/state/LatestTime.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

namespace {
int DayOf(std::chrono::local_seconds t) {
  return static_cast<int>(std::chrono::floor<std::chrono::days>(t).time_since_epoch().count());
}
}  // namespace

// By the latest time ever seen: a clock set back and forward again makes no second day.
int DailyGrant::Today() { return DayOf(std::chrono::local_seconds(std::chrono::seconds(LatestTime::Now()))); }

bool DailyGrant::Due(const std::string& key) { return ManagerUserInfo::GetIntDataByKey(key) < Today(); }

void DailyGrant::Mark(const std::string& key) { ManagerUserInfo::SetDataByKey(key, Today()); }

void DailyGrant::SeedFromLoginTime(const std::string& key) {
  if (engine::PlayerPrefs::HasKey(key)) return;
  // "LoginTime" holds local seconds.
  const int64_t login = ManagerUserInfo::GetLongDataByKey("LoginTime");
  if (login > 0) ManagerUserInfo::SetDataByKey(key, DayOf(std::chrono::local_seconds(std::chrono::seconds(login))));
}

}  // namespace game
