/*
 * Checks how amounts become short texts with a unit suffix, and when the two cached counter texts
 * are rebuilt. A fixed suffix table makes the results predictable, and the static cache is cleared
 * around each test.
 */
#include <gtest/gtest.h>

#include "game/presentation/effects/GlobalEffectsData.h"
#include "game/presentation/effects/PoolEnums.h"
#include "game/state/UnitSuffixes.h"

namespace game {
namespace {

class EffectsTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSuffixes::Set({"", "K", "M", "B"});
    GlobalEffectsData::ResetCache();
  }
  void TearDown() override { GlobalEffectsData::ResetCache(); }
};

// GetUnit counts from zero, so 2 is M, and 9 is held at the last entry, B. AppendFromUnit counts
// from one: 2 gives K, 3 gives M, and 0 adds no suffix.
TEST_F(EffectsTextTest, AUnitPastTheTableGivesTheLastSuffix) {
  EXPECT_EQ(GlobalEffectsData::GetUnit(2), "M");
  EXPECT_EQ(GlobalEffectsData::GetUnit(3), "B");
  EXPECT_EQ(GlobalEffectsData::GetUnit(9), "B");
  EXPECT_EQ(GlobalEffectsData::AppendFromUnit(12, 2), "12K");
  EXPECT_EQ(GlobalEffectsData::AppendFromUnit(12, 0), "12");
  EXPECT_EQ(GlobalEffectsData::AppendFromUnit(1.5, 3, true), "1.500M");
}

TEST_F(EffectsTextTest, TheCoinTextIsRebuiltOnlyWhenTheValueMovesEnough) {
  EXPECT_EQ(GlobalEffectsData::GetPlayerCoinsText(1.0, 2), "1.000K");
  // A move below a thousandth keeps the cached text.
  EXPECT_EQ(GlobalEffectsData::GetPlayerCoinsText(1.0009, 2), "1.000K");
  EXPECT_EQ(GlobalEffectsData::GetPlayerCoinsText(1.0011, 2), "1.001K");
  // The value is the same as before, but a new unit alone forces a rebuild.
  EXPECT_EQ(GlobalEffectsData::GetPlayerCoinsText(1.0011, 3), "1.001M");
}

TEST_F(EffectsTextTest, TheSecondCounterChangesWithItsWholePart) {
  EXPECT_EQ(GlobalEffectsData::GetPlayerCocaText(5.2, 1), "5.2");
  // 5.9 still has the whole part 5, so the old text stays; 6.1 changes it.
  EXPECT_EQ(GlobalEffectsData::GetPlayerCocaText(5.9, 1), "5.2");
  EXPECT_EQ(GlobalEffectsData::GetPlayerCocaText(6.1, 1), "6.1");
  EXPECT_EQ(GlobalEffectsData::GetPlayerCocaText(6.1, 2), "6.1K");
}

TEST(PoolEnumsTest, IdsNameTheirPools) {
  EXPECT_EQ(PoolEnums::GetPoolKey(PoolEnums::FloatGain), "FloatGain");
  EXPECT_EQ(PoolEnums::GetPoolKey(PoolEnums::Animal_Num), "Animal_Num");
  EXPECT_EQ(PoolEnums::GetPoolKey(42), "none");
}

}  // namespace
}  // namespace game
