#pragma once

namespace game {

// The timed boosts: their factors and the seconds left of each, with the longest a boost may run.
struct BoostState {
  float buffIncome = 1;
  float buffSpeed = 1;
  float buffCutPrice = 0;
  float buffSpeedTime = 0;
  float buffIncomeTime = 0;
  float buffAutoMergeTime = 0;
  float speedUpTimeLimit = 10800;
  float autoMergeTimeLimit = 1800;

  static BoostState& Get() {
    static BoostState boosts;
    return boosts;
  }
  // Back to the values before loading, as in a fresh process.
  void Reset() { *this = BoostState{}; }
};

}  // namespace game
