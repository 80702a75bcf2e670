#pragma once

namespace game {

// Saved scalars checked against the tables before the game reads them: a value out of its range
// (a damaged or edited save) is brought back into it, once, with a log line. A healthy save is
// left exactly as it is.
class SaveRepair {
 public:
  static constexpr int kMaxAnimalLevel = 50;
  // Thousands steps beyond any suffix table; also keeps unit arithmetic far from overflow.
  static constexpr int kMaxUnits = 1000;
  // Far beyond any capture played; the obstacle counts stay the same from level 70 on.
  static constexpr int kMaxCaptureLevel = 100000;
  // The most a capture win leaves to pay: a balanced mantissa doubled, and 100 x 50 x the last
  // era's base (1.5e13, units 4) with a step to spare.
  static constexpr float kMaxCaptureCoin = 2000;
  static constexpr int kMaxCaptureUnits = 5;

  // Far above the level table, yet level arithmetic cannot overflow; loops over levels are
  // bounded by the table itself.
  static constexpr int kMaxPlayerLevel = 1000;
  // A chicken level beyond this would build a tower past the frame budget.
  static constexpr int kMaxChickenLevel = 500;

  static void Preferences(float speedUpTimeLimit, float autoMergeTimeLimit);
};

}  // namespace game
