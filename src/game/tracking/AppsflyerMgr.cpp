#include "game/tracking/AppsflyerMgr.h"

#include <algorithm>
#include <cmath>

#include "game/state/ManagerUserInfo.h"
#include "game/tracking/CnorvaTrace.h"
#include "game/tracking/EventConst.h"

namespace game {

void AppsflyerMgr::TrackEvent(const std::string& eventName, const std::string&) {
  CnorvaTrace::RecordEvent(eventName, 1, false);
}

int AppsflyerMgr::DiamondMilestones(double mantissa, int units) {
  if (!std::isfinite(mantissa) || mantissa <= 0) return 0;
  // The balance as a plain count; anything from 500 up reaches them all.
  double count = mantissa;
  for (int u = 0; u < units && count < 500; ++u) count *= 1000;
  return static_cast<int>(std::min(std::floor(count / 50), 10.0));
}

void AppsflyerMgr::TrackDiamond() {
  const int n = DiamondMilestones(ManagerUserInfo::GetDoubleDataByKey("Diamond"),
                                  ManagerUserInfo::GetIntDataByKey("DiamondUnit"));
  for (int i = 1; i <= n; ++i) {
    const std::string key = EventConst::DIAMOND + std::to_string(50 * i);
    if (ManagerUserInfo::GetIntDataByKey(key) != 0) continue;
    // Sent only while sending is on, so a milestone passed while it was off goes out later.
    if (!CnorvaTrace::Sending()) return;
    TrackEvent(key, "1");
    ManagerUserInfo::SetDataByKey(key, 1);
    ManagerUserInfo::SaveData();
  }
}

}  // namespace game
