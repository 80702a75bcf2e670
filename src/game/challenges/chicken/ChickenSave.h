#pragma once
#include "game/challenges/ChallengeRewards.h"
#include "game/state/SaveRepair.h"

namespace game {

// What the chicken game reads and writes of the player's state, in one place: the chicken level
// ("Last Level"), the animal that rides, and the win with its reward, committed together.
class ChickenSave {
 public:
  // Wins raise the level by one; beyond this the tower would outgrow the frame budget.
  static constexpr int kMaxLevel = SaveRepair::kMaxChickenLevel;
  // The ×4 of the reward screen's ad.
  static constexpr int kAdRatio = ChallengeRewards::kMostChickenRatio;

  // "Last Level" as it loads: below 1 or not a number is 1, above kMaxLevel is kMaxLevel.
  static int Level();
  // The highest animal level reached, 1 to 50.
  static int AnimalLevel();
  // Diamonds a win pays for an animal of `animalLevel`: max(2, level / 10 + 1).
  static int RewardFor(int animalLevel);
  // The win of `level`: the diamonds, the ratio 1 and the next level (no further than
  // kMaxLevel), in one commit.
  static void SaveWin(int level, int diamonds);
  // The reward screen's ad completed: the main scene pays the won diamonds times `ratio`.
  static void SaveAdRatio(int ratio);
  // The run ended without a win: nothing is owed for it.
  static void ClearRatio();
  static bool GuideDone();
  static void SetGuideDone();
};

}  // namespace game
