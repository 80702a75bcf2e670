#pragma once
#include <string>

namespace game {

// A grant made once per local day (the member's diamonds, the daily quests' fresh start), each
// keeping the local day it was last made under its own saved key. No other moment (such as the
// offline check a few seconds into a run) decides whether a day is new.
struct DailyGrant {
  // Days since 1970-01-01 on the local calendar.
  static int Today();
  // Whether the grant under `key` has not been made today (a clock set back counts as made).
  static bool Due(const std::string& key);
  static void Mark(const std::string& key);
  // A save from before these keys: the day of "LoginTime" stands in, once, for the key's day.
  static void SeedFromLoginTime(const std::string& key);
};

}  // namespace game
