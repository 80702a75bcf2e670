#pragma once
#include <string>

namespace game {

// The game's entry point for its events: every Part of the game reports through here.
class AppsflyerMgr {
 public:
  // One occurrence of the event; the value is not sent on (callers pass "1").
  static void TrackEvent(const std::string& eventName, const std::string& eventValues = "1");
  // Reports the diamond milestones (50, 100, ... 500) the saved balance has reached, each once.
  static void TrackDiamond();
  static void Initialize() {}
  // The milestones reached by a balance of `mantissa` at `units` thousands steps: 0 to 10.
  static int DiamondMilestones(double mantissa, int units);
};

}  // namespace game
