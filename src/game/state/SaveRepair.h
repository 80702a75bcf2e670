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

  // Far above the level table, yet level arithmetic cannot overflow; loops over levels are
  // bounded by the table itself.
  static constexpr int kMaxPlayerLevel = 1000;

  static void Preferences(float speedUpTimeLimit, float autoMergeTimeLimit);
};

}  // namespace game
