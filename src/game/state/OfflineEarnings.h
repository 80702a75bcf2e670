#pragma once
#include <cstdint>
#include <string>

#include "game/state/BigNumber.h"

namespace game {

// What the planet earned while the game was closed: the time away, measured once per start of
// the main scene against the saved "LoginTime", and whether the "OfflineInfo" bracket of that
// many hours still allows the window today.
class OfflineEarnings {
 public:
  static constexpr int64_t kMaxSeconds = 86400;
  static constexpr float kRate = 0.65f;
  static constexpr float kMemberRate = 0.45f;

  // The seconds away before the one-day cap, of the last check (0 when none counted).
  static inline int64_t awaySeconds = 0;

  // Measures the time away (`lastOnlineTime`: seconds played since the last check), sets
  // `SessionCounters::Get().offLineTimeSec` and decides whether the window shows. Without a window
  // "LoginTime" moves to now at once; with one, only at the claim.
  static bool GetOffLineTime(float lastOnlineTime);
  // The earnings on offer are paid: "LoginTime" moves to now, today's "offlineTimes" counter of
  // the bracket counts the claim, and all of it commits with the coins at the end of the frame.
  static void Claimed();
  // A saved count of played seconds, read tolerantly: not a number or negative is none.
  static float PlayedSeconds(float saved);
  // Hours away rounded to the nearest, a half to the even neighbour.
  static int RoundedHours(int64_t seconds);
  // "Multiple" of the first "OfflineInfo" row covering `hours`; 0 when no row does.
  static int BracketMultiple(int hours);
  // The base amount of the window: a fixed share of the income over the time counted.
  static BigNumber BaseIncome();
  // Back from the background: the seconds played since "LoginTime" move it on, so that only the
  // time really away counts at the next start.
  static void OnBackFromBackground(float playedSeconds);

 private:
  static inline std::string pendingCounter_;  // the counter a claim of the earnings on offer raises
};

}  // namespace game
