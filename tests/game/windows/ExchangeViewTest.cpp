#include "../flow/hud/HudFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/Purse.h"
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

// One rule for Max, the steps of + and - and the cost: the most whole path coins the coins pay
// for, at 10,000 coins each, whatever form the coins are in.
TEST(ExchangeMaxTest, MaxIsTheMostWholePathCoinsTheCoinsPayFor) {
  const struct {
    BigNumber coins, max, cost, step;
  } cases[] = {
      {{25, 1}, {2, 0}, {20, 1}, {1, 0}},         // 25K coins: 2 path coins for 20K
      {{25, 2}, {2.5, 1}, {25, 2}, {1, 1}},       // 25M: 2,500 for all of it
      {{500, 0}, {0, 0}, {0, 0}, {1, 0}},         // 500 coins: not even one
      {{5, 3}, {500, 1}, {5, 3}, {100, 1}},       // 5B: 500K
      {{5000, 2}, {500, 1}, {5, 3}, {100, 1}},    // the same 5B left unbalanced
      {{0.005, 4}, {500, 1}, {5, 3}, {100, 1}},   // and the other way
      {{12, 3}, {1.2, 2}, {12, 3}, {1, 2}},       // 12B: 1.2M
      {{999.999, 1}, {99, 0}, {990, 1}, {10, 0}},  // 999,999 coins: 99
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins.ToString() + " at " + std::to_string(c.coins.units));
    const BigNumber max = ExchangeView::MaxFor(c.coins);
    EXPECT_TRUE(Same(max, c.max)) << max.number << "," << max.units;
    EXPECT_TRUE(Same(ExchangeView::CostOf(max), c.cost));
    EXPECT_TRUE(Same(ExchangeView::StepFor(max), c.step));
  }
}

class ExchangeViewTest : public HudFixture {
 protected:
  ExchangeView& Open(BigNumber coins) {
    Purse::Get().coins = coins;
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
  EXPECT_TRUE(Same(Purse::Get().coins, {20, 2}));
  EXPECT_TRUE(Same(Purse::Get().pathCoins, {3, 1}));
  EXPECT_EQ(v.exchangeNum.number, 0);
  EXPECT_EQ(Shown("exchangeNumText"), "0");
  Frames(1);
  EXPECT_FALSE(v.exchangeBtn->interactable);
}

TEST_F(ExchangeViewTest, TheMaxButtonShowsTheAmountAndItsCost) {
  ExchangeView& v = Open({5000, 2});  // 5B, left unbalanced as the shop may leave it
  Run("press BtnMax");
  EXPECT_TRUE(Same(v.exchangeNum, {500, 1}));
  EXPECT_EQ(Shown("exchangeNumText"), BigNumber(500, 1).ToString());
  EXPECT_EQ(Shown("useCoinsText"), BigNumber(5, 3).ToString());
}

// A small purse buys path coins one by one; + stops at what the coins pay for, - at nothing.
TEST_F(ExchangeViewTest, PlusStopsAtTheMostTheCoinsPayForAndMinusAtNothing) {
  ExchangeView& v = Open({25, 1});
  for (int i = 0; i < 4; ++i) v.Add();
  EXPECT_TRUE(Same(v.exchangeNum, {2, 0}));
  EXPECT_TRUE(Same(v.useCoinsNum, {20, 1}));
  for (int i = 0; i < 4; ++i) v.Minus();
  EXPECT_EQ(v.exchangeNum.number, 0);

  Purse::Get().coins = BigNumber(25, 2);
  for (int i = 0; i < 3; ++i) v.Add();
  EXPECT_TRUE(Same(v.exchangeNum, {2.5, 1})) << "the third step stops at 2,500";
}

TEST_F(ExchangeViewTest, CoinsSpentMeanwhileBuyNothingAndNeverGoNegative) {
  ExchangeView& v = Open({25, 2});
  Run("press BtnMax");
  Purse::Get().coins = BigNumber(1, 2);  // spent elsewhere while the window stood open
  Run("press exchangeBtn");
  EXPECT_TRUE(Same(Purse::Get().coins, {1, 2}));
  EXPECT_EQ(Purse::Get().pathCoins.number, 0);
  EXPECT_EQ(v.exchangeNum.number, 0);

  // Nothing chosen pays nothing either, even when the button is pressed by code.
  v.exchangeBtn->Invoke();
  EXPECT_TRUE(Same(Purse::Get().coins, {1, 2}));
  EXPECT_EQ(Purse::Get().pathCoins.number, 0);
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
