/*
 * Checks how much a capture win is worth and how it survives in the preferences. CaptureReward
 * works out the coins from taps, level and era, CaptureSave stores them with the next level, and
 * ChallengeRewards moves them into the purse. Damaged keys are read both directly and after
 * SaveRepair, and both ways must agree.
 */
#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "../../state/StateTestEnv.h"
#include "engine/PreferenceStore.h"
#include "game/challenges/ChallengeRewards.h"
#include "game/challenges/capture/CaptureReward.h"
#include "game/challenges/capture/CaptureSave.h"
#include "game/state/BoostState.h"
#include "game/state/Purse.h"
#include "game/state/SaveRepair.h"

namespace game::test {
namespace {

// Turns mantissa and units into one plain number, so amounts compare equal however they are
// balanced.
double Value(const BigNumber& n) { return n.number * std::pow(1000.0, n.units); }

TEST(CaptureRewardTest, TheBaseGrowsWithTheAnimalLevelAndTheEra) {
  // The base rises with the level band, as from 10000 at level 10 to 60000 at level 11, and within
  // higher bands with the era. Era 9 gives the same as era 4, so larger eras add nothing.
  struct Case {
    int level, era;
    double base;
  };
  for (const Case& c : {Case{1, 4, 10000}, Case{10, 2, 10000}, Case{11, 1, 60000}, Case{15, 2, 360000},
                        Case{16, 1, 300000}, Case{21, 3, 99000000}, Case{31, 4, 3e9}, Case{31, 9, 3e9}})
    EXPECT_DOUBLE_EQ(CaptureReward::Base(c.level, c.era), c.base) << "level " << c.level << " era " << c.era;
  // Fewer taps pay more: 100 / taps, never below 1.
  EXPECT_DOUBLE_EQ(Value(CaptureReward::Coins(1, 5, 1)), 100.0 * 5 * 10000);
  // Eight taps give 100 / 8 = 12.5, times level 5 and the base of 10000, which makes 625000.
  EXPECT_DOUBLE_EQ(Value(CaptureReward::Coins(8, 5, 1)), 12.5 * 5 * 10000);
  // 100 / 400 would be 0.25, and the lower bound lifts it to 1.
  EXPECT_DOUBLE_EQ(Value(CaptureReward::Coins(400, 5, 1)), 5.0 * 10000);
  EXPECT_LT(CaptureReward::Coins(1, 50, 4).number, 1000) << "balanced";
}

class CaptureSaveTest : public StateTestEnv {
 protected:
  void SetUp() override {
    StateTestEnv::SetUp();
    Purse::Get().coins = Purse::Get().incomeAll = BigNumber(0, 0);
  }
};

TEST_F(CaptureSaveTest, ADoubledRewardOf600IsPaidAs1Point2AtUnits1) {
  BigNumber twice(600, 0);
  // The mantissa is doubled without balancing, so 1200 at units 0 is what gets saved.
  twice.number *= 2;
  CaptureSave::SaveWin(twice, 2);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("key_captureCoin"), 1200);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("key_captureUnit"), 0);
  EXPECT_EQ(CaptureSave::Level(), 2);
  ChallengeRewards::PayCaptureCoins();
  // Paying balances the amount: 1200 at units 0 becomes 1.2 at units 1.
  EXPECT_DOUBLE_EQ(Purse::Get().coins.number, 1.2);
  EXPECT_EQ(Purse::Get().coins.units, 1);
  EXPECT_DOUBLE_EQ(Value(CaptureSave::Pending()), 0) << "paid once";
}

TEST_F(CaptureSaveTest, DamagedCaptureKeysReadAsTheNearestSaneValue) {
  using V = std::variant<int, float, std::string>;
  struct Case {
    const char* name;
    V level, coin, unit;
    int wantLevel;
    double wantCoin;  // the coins waiting, as mantissa and units
    int wantUnit;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Numbers too large are held to a limit. The huge case ends as 2 at one unit above the largest,
  // the same as 2000 at the largest. NaN, infinity and negative coins count as none, and a level
  // below 1 reads as 1.
  const Case cases[] = {
      {"healthy", 7, 2.5f, 1, 7, 2.5, 1},
      {"negative", -4, -3.0f, -2, 1, 0, 0},
      {"huge", std::numeric_limits<int>::max(), 3e38f, 99999, SaveRepair::kMaxCaptureLevel, 2, SaveRepair::kMaxCaptureUnits + 1},
      {"not a number", std::string("x"), nan, std::string("y"), 1, 0, 0},
      {"infinite coins", 0, std::numeric_limits<float>::infinity(), 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The type held by the variant decides which setter runs, and just one of the three matches.
    auto set = [](const char* key, const V& v) {
      if (auto* i = std::get_if<int>(&v)) engine::PlayerPrefs::SetInt(key, *i);
      if (auto* f = std::get_if<float>(&v)) engine::PlayerPrefs::SetFloat(key, *f);
      if (auto* s = std::get_if<std::string>(&v)) engine::PlayerPrefs::SetString(key, *s);
    };
    set("key_captureLevel", c.level);
    set("key_captureCoin", c.coin);
    set("key_captureUnit", c.unit);
    // The capture scene reads them as they are; the main scene repairs them first.
    for (bool repaired : {false, true}) {
      // The first pass reads the damaged keys untouched, and the second reads them after the
      // repair.
      if (repaired) SaveRepair::Preferences(BoostState::Get().speedUpTimeLimit, BoostState::Get().autoMergeTimeLimit);
      const BigNumber pending = CaptureSave::Pending();
      EXPECT_EQ(CaptureSave::Level(), c.wantLevel) << repaired;
      EXPECT_DOUBLE_EQ(pending.number, c.wantCoin) << repaired;
      // With no coins waiting the unit has no effect on the amount, so it is not checked.
      if (c.wantCoin > 0) {
        EXPECT_EQ(pending.units, c.wantUnit) << repaired;
      }
    }
  }
}

}  // namespace
}  // namespace game::test
