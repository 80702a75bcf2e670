#include <cmath>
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
  // The parameters are copies, so the forms held by the window and the wallets are not touched.
  a.BalanceUnits();
  b.BalanceUnits();
  return a.units == b.units && std::abs(a.number - b.number) < 1e-9;
}

// One rule for Max, the steps of + and - and the cost: the most whole path coins the coins pay
// for, at 10,000 coins each, whatever form the coins are in.
struct Purse {
  BigNumber coins, max, step, afterMinus;
};
const Purse kPurses[] = {
    {{25, 1}, {2, 0}, {1, 0}, {1, 0}},              // 25K coins: 2 path coins for 20K
    {{500, 0}, {0, 0}, {1, 0}, {0, 0}},             // 500 coins: not even one
    {{999.999, 1}, {99, 0}, {10, 0}, {89, 0}},      // 999,999 coins: 99
    {{9.99, 2}, {999, 0}, {100, 0}, {899, 0}},      // just below 10M
    {{10, 2}, {1, 1}, {1, 1}, {0, 0}},              // 10M: 1,000, one step of 1,000
    {{12, 2}, {1.2, 1}, {1, 1}, {200, 0}},          // 12M: 1,200, - leaves 200
    {{12000, 1}, {1.2, 1}, {1, 1}, {200, 0}},       // the same 12M left unbalanced
    {{25, 2}, {2.5, 1}, {1, 1}, {1.5, 1}},          // 25M: 2,500 for all of it
    {{5, 3}, {500, 1}, {100, 1}, {400, 1}},         // 5B: 500K
    {{5000, 2}, {500, 1}, {100, 1}, {400, 1}},      // the same 5B as the shop may leave it
    {{0.005, 4}, {500, 1}, {100, 1}, {400, 1}},     // and the other way
    {{12, 3}, {1.2, 2}, {1, 2}, {200, 1}},          // 12B: 1.2M
    {{2.5, 4}, {250, 2}, {100, 2}, {150, 2}},       // 2.5T: 250M
};

double Value(const BigNumber& n) { return n.number * std::pow(1000.0, n.units); }
std::string Show(const BigNumber& n) { return std::to_string(n.number) + "," + std::to_string(n.units); }

TEST(ExchangeMaxTest, MaxIsTheMostWholePathCoinsTheCoinsPayFor) {
  for (const Purse& c : kPurses) {
    SCOPED_TRACE(Show(c.coins));
    const BigNumber max = ExchangeView::MaxFor(c.coins);
    EXPECT_TRUE(Same(max, c.max)) << Show(max);
    EXPECT_TRUE(Same(ExchangeView::StepFor(max), c.step)) << Show(ExchangeView::StepFor(max));
    EXPECT_TRUE(Same(ExchangeView::Stepped(max, -1, c.coins), c.afterMinus));
    // The cost of the most is within the coins, and one more path coin would not be.
    const double coins = Value(c.coins), cost = Value(ExchangeView::CostOf(max));
    EXPECT_LE(cost, coins * (1 + 1e-12));
    EXPECT_GT(cost + 10000, coins);
  }
}

class ExchangeViewTest : public HudFixture {
 protected:
  ExchangeView& Open(BigNumber coins) {
    game::Purse::Get().coins = coins;
    EXPECT_TRUE(WindowRegistry::Instance()->Open("ExchangeView"));
    Frames(1);
    return *WindowRegistry::Instance()->View<ExchangeView>("ExchangeView");
  }
  std::string Shown(const char* text) { return Find(text)->GetComponent<engine::Text>()->text(); }
};

// Max, then - and +, on every purse: the amount, its shown cost and the coins agree (the presses
// themselves are played by the driver run of the same purses).
TEST_F(ExchangeViewTest, MaxMinusAndPlusFollowOneRuleOnEveryPurse) {
  for (const Purse& c : kPurses) {
    SCOPED_TRACE(Show(c.coins));
    ExchangeView& v = Open(c.coins);
    v.Max();
    EXPECT_TRUE(Same(v.exchangeNum, c.max)) << Show(v.exchangeNum);
    EXPECT_EQ(Shown("useCoinsText"), c.max.number > 0 ? ExchangeView::CostOf(c.max).ToString() : "0");
    v.Minus();
    EXPECT_TRUE(Same(v.exchangeNum, c.afterMinus)) << Show(v.exchangeNum);
    EXPECT_EQ(Shown("exchangeNumText"), c.afterMinus.number > 0 ? c.afterMinus.ToString() : "0");
    EXPECT_TRUE(Same(v.useCoinsNum, ExchangeView::CostOf(c.afterMinus)));
    EXPECT_TRUE(game::Purse::Get().coins.IsBiggerThan(v.useCoinsNum));
    v.Add();
    EXPECT_TRUE(Same(v.exchangeNum, c.max.number > 0 ? c.max : BigNumber(0, 0))) << Show(v.exchangeNum);
    v.BtnClose();
    CloseAllWindows();
  }
}

TEST_F(ExchangeViewTest, ThreePathCoinsTakeThirtyThousandCoinsAndTheAmountStartsAgain) {
  ExchangeView& v = Open({50, 2});
  for (int i = 0; i < 3; ++i) Run("press BtnAdd");
  EXPECT_TRUE(Same(v.exchangeNum, {3, 1}));
  EXPECT_TRUE(Same(v.useCoinsNum, {30, 2}));
  Frames(1);
  EXPECT_TRUE(v.exchangeBtn->interactable);
  Run("press exchangeBtn");
  EXPECT_TRUE(Same(game::Purse::Get().coins, {20, 2}));
  EXPECT_TRUE(Same(game::Purse::Get().pathCoins, {3, 1}));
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

  game::Purse::Get().coins = BigNumber(25, 2);
  for (int i = 0; i < 3; ++i) v.Add();
  EXPECT_TRUE(Same(v.exchangeNum, {2.5, 1})) << "the third step stops at 2,500";
}

TEST_F(ExchangeViewTest, CoinsSpentMeanwhileBuyNothingAndNeverGoNegative) {
  ExchangeView& v = Open({25, 2});
  Run("press BtnMax");
  game::Purse::Get().coins = BigNumber(1, 2);  // spent elsewhere while the window stood open
  Run("press exchangeBtn");
  EXPECT_TRUE(Same(game::Purse::Get().coins, {1, 2}));
  EXPECT_EQ(game::Purse::Get().pathCoins.number, 0);
  EXPECT_EQ(v.exchangeNum.number, 0);

  // Nothing chosen pays nothing either, even when the button is pressed by code.
  v.exchangeBtn->Invoke();
  EXPECT_TRUE(Same(game::Purse::Get().coins, {1, 2}));
  EXPECT_EQ(game::Purse::Get().pathCoins.number, 0);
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
