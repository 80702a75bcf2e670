/*
 * Checks that a change made through Wallet reaches three places: the balances in Purse, the saved
 * keys and the listeners of Wallet::changed. The tests run on StateTestEnv's emptied state with
 * the four balances set to zero, so each expected amount follows from the test's own changes. One
 * test goes the other way and confirms that ResetStateCaches puts the models back to their values
 * before loading, which the other tests rely on. The signal is static and outlives a test, so its
 * listeners are dropped at each teardown.
 */
#include "game/state/Wallet.h"

#include <vector>

#include "StateTestEnv.h"
#include "game/state/BoostState.h"
#include "game/state/GameTables.h"
#include "game/state/MistConfig.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/SessionCounters.h"
#include "game/state/BoostState.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/SessionCounters.h"

namespace game::test {
namespace {

class WalletTest : public StateTestEnv {
 protected:
  // Empty wallets as a fresh save loads them.
  void SetUp() override {
    StateTestEnv::SetUp();
    // This has to follow the base SetUp, whose reset of the models would overwrite amounts set
    // earlier.
    for (BigNumber* w : {&Purse::Get().coins, &Purse::Get().diamond, &Purse::Get().pathCoins, &Purse::Get().incomeAll})
      *w = BigNumber(0, 0);
  }
  void TearDown() override {
    // The listener in a test captures locals by reference, and those are gone by now. Left
    // connected, it would be called by the next test's first change.
    Wallet::changed.DisconnectAll();
    StateTestEnv::TearDown();
  }
};

TEST_F(WalletTest, AChangeIsBalancedSavedAndAnnouncedWithNoHudAround) {
  std::vector<Currency> heard;
  Wallet::changed.Connect([&](Currency c) {
    heard.push_back(c);
    // Listeners see the saved amount.
    EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("CoinsUnit"), Purse::Get().coins.units);
  });
  // 1500 at unit 1 is carried to 1.5 at unit 2, since a unit step is a factor of 1000.
  Wallet::Change(Currency::Coins, "+", BigNumber(1500, 1));
  EXPECT_DOUBLE_EQ(Purse::Get().coins.number, 1.5);
  EXPECT_EQ(Purse::Get().coins.units, 2);
  EXPECT_DOUBLE_EQ(ManagerUserInfo::GetDoubleDataByKey("Coins"), 1.5);
  Wallet::Change(Currency::PathCoins, "+", BigNumber(3, 0));
  // A change by zero is announced as well, which is why Diamond ends the list below.
  Wallet::Change(Currency::Diamond, "-", BigNumber(0, 0));
  EXPECT_EQ(heard, (std::vector<Currency>{Currency::Coins, Currency::PathCoins, Currency::Diamond}));
}

TEST_F(WalletTest, EachModelResetsToItsValuesBeforeLoading) {
  Wallet::Change(Currency::Coins, "+", BigNumber(5, 2));
  PlayerProgress::Get().lv = 9;
  PlayerProgress::Get().boxLevel = {3, 4};
  BoostState::Get().buffSpeed = 4;
  SessionCounters::Get().rank = 3;
  GameTables::Get().MistMap[100] = MistConfig{};
  SavedRecords::Get().buildInfoList.resize(2);
  ResetStateCaches();
  // A reset purse is compared with a default-constructed BigNumber, not with the zeros that SetUp
  // assigned.
  const BigNumber empty;
  EXPECT_EQ(Purse::Get().coins.number, empty.number);
  EXPECT_EQ(Purse::Get().coins.units, empty.units);
  EXPECT_EQ(PlayerProgress::Get().lv, 0);
  EXPECT_TRUE(PlayerProgress::Get().boxLevel.empty());
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, 1);
  EXPECT_EQ(PlayerProgress::Get().curEra, -1) << "the era is read again from its saved key";
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeed, 1);
  EXPECT_EQ(SessionCounters::Get().rank, 999);
  EXPECT_TRUE(GameTables::Get().MistMap.empty());
  EXPECT_TRUE(SavedRecords::Get().buildInfoList.empty());
}

TEST_F(WalletTest, OnlyEarnedCoinsCountAsLifetimeIncome) {
  Wallet::Change(Currency::Coins, "+", BigNumber(900, 0));
  // Spending lowers the balance to 900 - 400 = 500 but leaves the lifetime income at 900.
  Wallet::Change(Currency::Coins, "-", BigNumber(400, 0));
  Wallet::Change(Currency::Diamond, "+", BigNumber(50, 0));
  EXPECT_DOUBLE_EQ(Purse::Get().coins.number, 500);
  EXPECT_DOUBLE_EQ(Purse::Get().incomeAll.number, 900);
  EXPECT_DOUBLE_EQ(ManagerUserInfo::GetDoubleDataByKey("IncomeAll"), 900);
  EXPECT_DOUBLE_EQ(Wallet::Amount(Currency::Diamond).number, 50);
}

}  // namespace
}  // namespace game::test
