/*
 * Follows a currency change from the HUD's update calls to the purse, the saved keys, the database
 * file and the rolling counters. An amount is a number with a count of thousand steps, stored
 * under a key and the same key with "Unit" appended. The fixture's empty wallets make the expected
 * sums exact. Disk tests open a second store on the same file, so they see what has been written
 * out and not what is held in memory.
 */
#include <functional>

#include "HudFixture.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/NumberParse.h"
#include "game/state/Purse.h"

namespace game::test {
namespace {

using HudCurrencyTest = HudFixture;

struct WalletCase {
  const char* key;
  BigNumber* wallet;
  // Wraps the HUD method of each currency, so that one loop can run the same steps on all three.
  std::function<void(CanvasManager&, const std::string&, const BigNumber&)> update;
};

TEST_F(HudCurrencyTest, EveryCurrencyChangeIsWrittenToThePreferenceStoreAtOnce) {
  const WalletCase cases[] = {
      {"Coins", &Purse::Get().coins, [](CanvasManager& h, auto& s, auto& a) { h.UpdateCoin(s, a); }},
      {"Diamond", &Purse::Get().diamond, [](CanvasManager& h, auto& s, auto& a) { h.UpdateDiamond(s, a); }},
      {"PathCoins", &Purse::Get().pathCoins, [](CanvasManager& h, auto& s, auto& a) { h.UpdatePathCoin(s, a); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    c.update(Hud(), "+", BigNumber(2.5, 3));
    EXPECT_DOUBLE_EQ(ManagerUserInfo::GetDoubleDataByKey(c.key), 2.5);
    EXPECT_EQ(ManagerUserInfo::GetIntDataByKey(std::string(c.key) + "Unit"), 3);
    // 2.5 at units 3 equals 2500 at units 2; taking away 500 leaves 2000, which is 2.0 at units 3
    // again.
    c.update(Hud(), "-", BigNumber(500, 2));  // a fifth of it, two steps down
    EXPECT_DOUBLE_EQ(ManagerUserInfo::GetDoubleDataByKey(c.key), 2.0);
    EXPECT_EQ(ManagerUserInfo::GetIntDataByKey(std::string(c.key) + "Unit"), 3);
    EXPECT_DOUBLE_EQ(c.wallet->number, 2.0);
  }
}

TEST_F(HudCurrencyTest, ADiamondChangeReachesTheDiskWithoutWaitingForTheNextFlush) {
  Hud().UpdateDiamond("+", BigNumber(7, 1));
  // With the frame's commit, not the half-second flush.
  Frames(1);
  engine::PreferenceStore disk;
  ASSERT_TRUE(disk.Open(DataDir() / "prefs.sqlite"));
  EXPECT_EQ(disk.GetString("Diamond"), "7");
  EXPECT_EQ(disk.GetInt("DiamondUnit"), 1);
}

TEST_F(HudCurrencyTest, CoinsReachTheDiskWithinHalfASecond) {
  Hud().UpdateCoin("+", BigNumber(42, 1));
  // Slightly longer than the half-second flush, which coins may wait for, unlike diamonds.
  Wait(0.55f);
  engine::PreferenceStore disk;
  ASSERT_TRUE(disk.Open(DataDir() / "prefs.sqlite"));
  // Text that doesn't parse becomes 0 and fails the comparison instead of ending the test with an
  // exception.
  EXPECT_DOUBLE_EQ(NumberParse::Double(disk.GetString("Coins")).value_or(0), 42);
}

TEST_F(HudCurrencyTest, LifetimeIncomeRisesWithEarningsButNotWithSpending) {
  Hud().UpdateCoin("+", BigNumber(800, 1));  // a sale or a lap
  Hud().UpdateCoin("+", BigNumber(400, 1));
  // 800 + 400 = 1200 at units 1, carried over to 1.2 at units 2.
  EXPECT_DOUBLE_EQ(Purse::Get().incomeAll.number, 1.2);
  EXPECT_EQ(Purse::Get().incomeAll.units, 2);
  Hud().UpdateCoin("-", BigNumber(1, 2));  // a purchase
  EXPECT_DOUBLE_EQ(Purse::Get().incomeAll.number, 1.2);
  EXPECT_EQ(Purse::Get().incomeAll.units, 2);
  // 1.2 - 1 = 0.2 at units 2 is brought back down to 200 at units 1, while the lifetime total
  // keeps its 1.2.
  EXPECT_NEAR(Purse::Get().coins.number, 200, 1e-9);
  EXPECT_DOUBLE_EQ(ManagerUserInfo::GetDoubleDataByKey("IncomeAll"), 1.2);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("IncomeAllUnit"), 2);
}

TEST_F(HudCurrencyTest, CountersShowTheNewAmountOnceTheyHaveRolled) {
  Hud().UpdateCoin("+", BigNumber(12.5, 2));
  Hud().UpdateDiamond("+", BigNumber(30, 1));
  // The labels roll towards the new amount over several frames, so they are compared after the
  // roll has had time to end.
  Frames(30);
  EXPECT_EQ(Hud().coinText->text(), Purse::Get().coins.ToString());
  EXPECT_EQ(Hud().leftCoinText->text(), Purse::Get().coins.ToString());
  EXPECT_EQ(Hud().diamondText->text(), Purse::Get().diamond.ToString());
}

}  // namespace
}  // namespace game::test
