#pragma once
#include <vector>

#include "game/challenges/runner/RunnerRules.h"

namespace game::runner {

// The runner challenge's saved keys, each read into a range a run can play with, and the little
// it reads of the main game (the player's level, the top animal, the animal table, the wallet).
// Every write asks for a commit at the end of the frame.
struct RunnerSave {
  static int Level();  // "level", 1 up
  static void SetLevel(int level);
  // "animals", "length" and "noofanimals" as saved.
  static RunnerSetUp Saved();
  static void Store(const RunnerSetUp& s);
  static int LengthCount();
  static int SizeCount();
  static void SetLengthCount(int n);
  static void SetSizeCount(int n);
  static float Multiple();  // "multiple", 1 up
  static void SetMultiple(float m);
  static int AdsType();
  static void SetAdsType(int type);
  static bool Again();
  static void SetAgain(bool again);
  static float CarriedValue();  // "value", the half total a paid retry starts with
  static void SetCarriedValue(float v);
  static bool GuideSeen();
  static void SetGuideSeen();
  static void SetRewardDiamond(float d);

  // The main game's side.
  static int PlayerLevel();
  static int TopAnimal();  // 1 to 50
  struct AnimalRow {
    int value = 0;
    int min = 0;
    int max = 0;
  };
  // Rows "Animal0" .. of the animal table for the animals a run may spawn (`count` of them).
  static std::vector<AnimalRow> AnimalRows(int count);
  static void MarkChallengeWin();
};

}  // namespace game::runner
