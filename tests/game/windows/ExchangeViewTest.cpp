#include "../flow/hud/HudFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/windows/ExchangeView.h"
#include "game/presentation/WindowFlags.h"
#include "game/windows/WindowRegistry.h"

namespace game::test {
namespace {

// Same value, whatever form the comparisons left it in.
bool Same(BigNumber a, BigNumber b) {
  a.BalanceUnits();
  b.BalanceUnits();
  return a.units == b.units && std::abs(a.number - b.number) < 1e-9;
}

TEST(ExchangeMaxTest, MaxIsCutToWholeUnitsOneStepBelowTheCoins) {
  const struct {
    BigNumber coins, max, cost;
  } cases[] = {
      {{25, 2}, {2, 1}, {20, 2}},    // twenty-five thousand: 2 path coins for 20,000 coins
      {{25, 3}, {2, 2}, {20, 3}},    // twenty-five million: 2,000, although 2,500 would be affordable
      {{500, 1}, {0, 1}, {0, 2}},    // not even one
      {{750, 2}, {75, 1}, {750, 2}},
      {{90, 3}, {9, 2}, {90, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins.ToString());
    const BigNumber max = ExchangeView::MaxFor(c.coins);
    EXPECT_TRUE(Same(max, c.max)) << max.number << "," << max.units;
    EXPECT_TRUE(Same(ExchangeView::CostOf(max), c.cost));
  }
}

class ExchangeViewTest : public HudFixture {
 protected:
  ExchangeView& Open(BigNumber coins) {
    DataManager::coins = coins;
    EXPECT_TRUE(WindowRegistry::Instance()->Open("ExchangeView"));
    Frames(1);
    return *WindowRegistry::Instance()->View<ExchangeView>("ExchangeView");
  }
  std::string Shown(const char* text) { return Find(text)->GetComponent<engine::Text>()->text(); }
};

TEST_F(ExchangeViewTest, ThreePathCoinsTakeThirtyThousandCoinsAndTheAmountStartsAgain) {
  ExchangeView& v = Open({50, 2});
  for (int i = 0; i < 3; ++i) Run("press BtnAdd");
  EXPECT_TRUE(Same(v.exchangeNum, {3, 1}));
  EXPECT_TRUE(Same(v.useCoinsNum, {30, 2}));
  Frames(1);
  EXPECT_TRUE(v.exchangeBtn->interactable);
  Run("press exchangeBtn");
  EXPECT_TRUE(Same(DataManager::coins, {20, 2}));
  EXPECT_TRUE(Same(DataManager::pathCoins, {3, 1}));
  EXPECT_EQ(v.exchangeNum.number, 0);
  EXPECT_EQ(Shown("exchangeNumText"), "0");
  Frames(1);
  EXPECT_FALSE(v.exchangeBtn->interactable);
}

TEST_F(ExchangeViewTest, TheMaxButtonShowsTheAmountAndItsCost) {
  ExchangeView& v = Open({25, 3});
  Run("press BtnMax");
  EXPECT_TRUE(Same(v.exchangeNum, {2, 2}));
  EXPECT_EQ(Shown("exchangeNumText"), BigNumber(2, 2).ToString());
  EXPECT_EQ(Shown("useCoinsText"), BigNumber(20, 3).ToString());
}

TEST_F(ExchangeViewTest, AnAmountTheCoinsCannotPayAndOneBelowZeroAreUndone) {
  ExchangeView& v = Open({25, 2});
  for (int i = 0; i < 4; ++i) Run("press BtnAdd");
  EXPECT_TRUE(Same(v.exchangeNum, {2, 1}));  // the third was taken back
  for (int i = 0; i < 4; ++i) Run("press BtnMinus");
  EXPECT_EQ(v.exchangeNum.number, 0);
  EXPECT_GE(v.exchangeNum.number, 0);
}

TEST_F(ExchangeViewTest, CoinsSpentMeanwhileBuyNothingAndNeverGoNegative) {
  ExchangeView& v = Open({25, 2});
  Run("press BtnMax");
  DataManager::coins = BigNumber(1, 2);  // spent elsewhere while the window stood open
  Run("press exchangeBtn");
  EXPECT_TRUE(Same(DataManager::coins, {1, 2}));
  EXPECT_EQ(DataManager::pathCoins.number, 0);
  EXPECT_EQ(v.exchangeNum.number, 0);

  // Nothing chosen pays nothing either, even when the button is pressed by code.
  v.exchangeBtn->Invoke();
  EXPECT_TRUE(Same(DataManager::coins, {1, 2}));
  EXPECT_EQ(DataManager::pathCoins.number, 0);
}

TEST_F(ExchangeViewTest, AloneItHoldsTheBoardOverAnotherWindowItLeavesTheFlagToThatWindow) {
  Open({25, 2});
  EXPECT_TRUE(WindowFlags::isUILayer);
  EXPECT_TRUE(WindowFlags::isOtherLayerOpen);
  EXPECT_FALSE(ExchangeView::isSecondView);
  Run("press BtnClose");
  EXPECT_FALSE(Find("ExchangeView")->activeSelf());
  EXPECT_FALSE(WindowFlags::isUILayer);
  EXPECT_FALSE(WindowFlags::isOtherLayerOpen);

  WindowRegistry::Instance()->Open("SpeedUpWindow");
  Open({25, 2});
  EXPECT_TRUE(ExchangeView::isSecondView);
  WindowRegistry::Instance()->Close("ExchangeView");
  EXPECT_TRUE(WindowFlags::isUILayer);  // the speed window still holds the board
}

}  // namespace
}  // namespace game::test
