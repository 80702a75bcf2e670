// The chicken game's rules that need no scene: steering by level and the diamonds of a win.
#include <gtest/gtest.h>

#include "game/challenges/chicken/BladeController.h"
#include "game/challenges/chicken/ChickenSave.h"
#include "game/challenges/chicken/LevelGenerator.h"

namespace game::test {
namespace {

// Up to the animal's level the ratio stays 1; beyond it, it is animal / level, so 7 on 14 gives
// 0.5. Level 0 also gives 1, with no division by zero.
TEST(ChickenRules, SteeringSlowsOnceTheLevelPassesTheAnimal) {
  struct Case {
    int animal, level;
    float ratio;
  } cases[] = {{7, 14, 0.5f}, {7, 7, 1.0f}, {7, 1, 1.0f}, {50, 100, 0.5f}, {1, 500, 0.002f}, {7, 0, 1.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(BladeController::DifficultyRatio(c.animal, c.level), c.ratio) << c.animal << " on " << c.level;
}

// The figures fit 1 + level / 10 in whole numbers, with a minimum of 2: 25 gives 3.
TEST(ChickenRules, AWinPaysByTheAnimalsLevel) {
  struct Case {
    int animal, diamonds;
  } cases[] = {{1, 2}, {9, 2}, {10, 2}, {19, 2}, {20, 3}, {25, 3}, {50, 6}};
  for (const Case& c : cases) EXPECT_EQ(ChickenSave::RewardFor(c.animal), c.diamonds) << c.animal;
}

// Rings are the level plus 8.
TEST(ChickenRules, LevelOneBuildsNineRingsAndLevelTwelveTwenty) {
  EXPECT_EQ(LevelGenerator::RingsFor(1), 9);
  EXPECT_EQ(LevelGenerator::RingsFor(12), 20);
}

}  // namespace
}  // namespace game::test
