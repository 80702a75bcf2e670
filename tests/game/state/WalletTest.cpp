/*
 * Checks how a wallet change travels: the amount in DataManager is updated and balanced, saved
 * through ManagerUserInfo, and then announced to the listeners. The amounts are static state, so
 * each test starts from zeroed wallets on top of the fresh data folder of the base fixture.
 */
#include "game/state/Wallet.h"

#include <vector>

#include "StateTestEnv.h"

namespace game::test {
namespace {

class WalletTest : public StateTestEnv {
 protected:
  // Empty wallets as a fresh save loads them.
  void SetUp() override {
    // The base version resets the whole state layer, so it has to run before the wallets are set
    // to zero.
    StateTestEnv::SetUp();
    for (BigNumber* w : {&DataManager::coins, &DataManager::diamond, &DataManager::pathCoins, &DataManager::incomeAll})
      *w = BigNumber(0, 0);
  }
  void TearDown() override {
    // The signal is static while a listener may capture locals of its test by reference, so the
    // connections must not outlive the test.
    Wallet::changed.DisconnectAll();
    StateTestEnv::TearDown();
  }
};

TEST_F(WalletTest, AChangeIsBalancedSavedAndAnnouncedWithNoHudAround) {
  std::vector<Currency> heard;
  Wallet::changed.Connect([&](Currency c) {
    heard.push_back(c);
    // Listeners see the saved amount.
    EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("CoinsUnit"), DataManager::coins.units);
  });
  // 1500 with units 1 is balanced to 1.5 with units 2 before it is saved.
  Wallet::Change(Currency::Coins, "+", BigNumber(1500, 1));
  EXPECT_DOUBLE_EQ(DataManager::coins.number, 1.5);
  EXPECT_EQ(DataManager::coins.units, 2);
  EXPECT_DOUBLE_EQ(ManagerUserInfo::GetDoubleDataByKey("Coins"), 1.5);
  Wallet::Change(Currency::PathCoins, "+", BigNumber(3, 0));
  // A change by zero is announced as well, which is why Diamond is in the expected list.
  Wallet::Change(Currency::Diamond, "-", BigNumber(0, 0));
  EXPECT_EQ(heard, (std::vector<Currency>{Currency::Coins, Currency::PathCoins, Currency::Diamond}));
}

TEST_F(WalletTest, ResetEmptiesTheWalletsWithTheRestOfTheState) {
  Wallet::Change(Currency::Coins, "+", BigNumber(5, 2));
  DataManager::lv = 9;
  DataManager::boxLevel = {3, 4};
  DataManager::buffSpeed = 4;
  // Not everything goes back to zero: buffSpeed and roleMaxNum start at 1.
  DataManager::Reset();
  const BigNumber empty;
  EXPECT_EQ(DataManager::coins.number, empty.number);
  EXPECT_EQ(DataManager::coins.units, empty.units);
  EXPECT_EQ(DataManager::lv, 0);
  EXPECT_TRUE(DataManager::boxLevel.empty());
  EXPECT_FLOAT_EQ(DataManager::buffSpeed, 1);
  EXPECT_EQ(DataManager::roleMaxNum, 1);
  EXPECT_EQ(&DataManager::coins, &DataManager::data.coins) << "the names stand for the state's fields";
}

TEST_F(WalletTest, OnlyEarnedCoinsCountAsLifetimeIncome) {
  Wallet::Change(Currency::Coins, "+", BigNumber(900, 0));
  // Spending lowers the wallet to 900 - 400 = 500 but leaves the lifetime income at 900.
  Wallet::Change(Currency::Coins, "-", BigNumber(400, 0));
  Wallet::Change(Currency::Diamond, "+", BigNumber(50, 0));
  EXPECT_DOUBLE_EQ(DataManager::coins.number, 500);
  EXPECT_DOUBLE_EQ(DataManager::incomeAll.number, 900);
  EXPECT_DOUBLE_EQ(ManagerUserInfo::GetDoubleDataByKey("IncomeAll"), 900);
  EXPECT_DOUBLE_EQ(Wallet::Amount(Currency::Diamond).number, 50);
}

}  // namespace
}  // namespace game::test
