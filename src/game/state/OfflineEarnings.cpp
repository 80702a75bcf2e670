#include "game/state/OfflineEarnings.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "game/state/BoostState.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/LatestTime.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SessionCounters.h"

namespace game {

namespace {
int64_t Now() { return LatestTime::Now(); }
const std::string kCounter = "offlineTimes";
}  // namespace

float OfflineEarnings::PlayedSeconds(float saved) { return std::isfinite(saved) && saved > 0 ? saved : 0.0f; }

int OfflineEarnings::RoundedHours(int64_t seconds) {
  // The default rounding mode rounds a half to the even neighbour.
  return static_cast<int>(std::nearbyint(static_cast<double>(seconds) / 3600.0));
}

int OfflineEarnings::BracketMultiple(int hours) {
  const FieldMapList rows = CarGlobalKeyValue::GetXmlData(DataManager::OfflineInfoXML);
  for (const FieldMap& row : rows) {
    const int from = CarGlobalKeyValue::GetIntDataByKey(row, "MinTime", 0);
    // A row without "MaxTime" gets -1 and so covers no hour from 0 up.
    const int to = CarGlobalKeyValue::GetIntDataByKey(row, "MaxTime", -1);
    if (from <= hours && hours <= to) return CarGlobalKeyValue::GetIntDataByKey(row, "Multiple", 0);
  }
  return 0;
}

bool OfflineEarnings::GetOffLineTime(float lastOnlineTime) {
  awaySeconds = 0;
  pendingCounter_.clear();
  const int64_t last = ManagerUserInfo::GetLongDataByKey("LoginTime");
  const int64_t now = Now();
  // Nothing to claim: the time is accounted for at once. Earnings on offer leave "LoginTime"
  // and the played time as they stand until the claim, so that a run ending first offers them
  // again at its next start.
  auto noClaim = [now] {
    ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(now));
    SessionCounters::Get().curOnLineTime = 0;
    return false;
  };
  if (ManagerUserInfo::GetIntDataByKey("NewPlayer") == 0 || PlayerProgress::Get().incomeSec.number < 0.01)
    return noClaim();

  int multiple = 0;
  if (last > 0) {
    const double played = PlayedSeconds(lastOnlineTime);
    const double away = static_cast<double>(now - last) - played;
    if (away < 1) {
      // A clock set back: nothing is paid, and "LoginTime" stands at now again.
      if (now < last) engine::Log("OfflineEarnings: the saved login time lies in the future; nothing paid");
      SessionCounters::Get().offLineTimeSec = 0;
      return noClaim();
    }
    const bool overADay = away / 3600.0 > 24.5;
    awaySeconds = overADay ? static_cast<int64_t>(std::min(away, 1e15)) : static_cast<int64_t>(away);
    SessionCounters::Get().offLineTimeSec = awaySeconds;
    int hours = overADay ? 25 : RoundedHours(awaySeconds);
    if (hours > 24) {
      SessionCounters::Get().offLineTimeSec = kMaxSeconds;
      hours = 24;
    }
    multiple = BracketMultiple(hours);
  }
  const std::string key = kCounter + std::to_string(multiple);
  const int shown = ManagerUserInfo::GetIntDataByKey(key);
  if (multiple <= 0 || shown >= multiple || !(PlayerProgress::Get().incomeSec.number > 0)) return noClaim();
  SessionCounters::Get().offLineMultiple = multiple;
  pendingCounter_ = key;
  return true;
}

void OfflineEarnings::Claimed() {
  // The time away, the day's count of claims and the coins paid commit together.
  ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(Now()));
  SessionCounters::Get().curOnLineTime = 0;
  if (!pendingCounter_.empty())
    ManagerUserInfo::SetDataByKey(pendingCounter_, ManagerUserInfo::GetIntDataByKey(pendingCounter_) + 1);
  pendingCounter_.clear();
  ManagerUserInfo::SaveData();
}

BigNumber OfflineEarnings::BaseIncome() {
  using D = DataManager;
  const double rate = PlayerProgress::Get().isGoldVip == 1 ? kMemberRate : kRate;
  const float factor = BoostState::Get().buffIncome + D::MistBonus();
  return BigNumber(PlayerProgress::Get().incomeSec.number * rate *
                       static_cast<double>(SessionCounters::Get().offLineTimeSec) * static_cast<double>(factor),
                   PlayerProgress::Get().incomeSec.units);
}

void OfflineEarnings::OnBackFromBackground(float playedSeconds) {
  const int64_t last = ManagerUserInfo::GetLongDataByKey("LoginTime");
  if (last <= 0 || !std::isfinite(playedSeconds) || playedSeconds < 1) return;
  // Whole seconds only: 1000 with 600.7 played becomes 1600.
  ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(last + static_cast<int64_t>(playedSeconds)));
}

}  // namespace game
