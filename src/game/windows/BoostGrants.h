#pragma once

namespace game {

// What a grant of boost time does, the same from every window and prize.
class BoostGrants {
 public:
  // Adds speed time up to its cap, starts the boost and its music.
  static void AddSpeed(float seconds);
  // Multiplies the income factor once per run, then adds time without a cap.
  static void AddIncome(float seconds, float factor);
  // Adds automatic-merge time up to its cap.
  static void AddAutoMerge(float seconds);
  // Whole seconds since 1970 of today's local midnight, and of now (local).
  static long long TodayMidnight();
  static long long Now();
  // Whether the daily free grant saved under `key` (the midnight that began the day of the last
  // one) is back: from the first second after the next local midnight.
  static bool FreeGrantReady(const char* key, long long waitTime = 86400);
};

}  // namespace game
