// The shop's price rule, the free-upgrade draw and the super-merge jump, without a scene.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "game/state/PlayerProgress.h"
#include "game/state/ShopPrice.h"
#include "game/windows/CarFreeUp.h"
#include "game/windows/SuperMergeView.h"

namespace game::test {
namespace {

// Table fields are strings that CoinPrice has to parse, which lets a test pass unreadable ones
// such as "x".
FieldMap Row(const char* price, const char* unit, const char* growth) {
  return {{"Price", price}, {"PriceUnit", unit}, {"PriceX", growth}};
}

// Each unit is a factor of 1000, so 300 with unit 1 is 300,000.
double Value(const BigNumber& n) { return n.number * std::pow(1000.0, n.units); }

TEST(ShopPriceTest, TheFirstPurchaseCostsTheTablePriceEvenWithADiscount) {
  const BigNumber first = ShopPrice::CoinPrice(Row("300", "1", "1.2"), 0, 0.1f);
  EXPECT_DOUBLE_EQ(first.number, 300);
  EXPECT_EQ(first.units, 1);
  // Three purchases later: 1.2^3 = 1.728, less the discount (the factor in single precision).
  const BigNumber fourth = ShopPrice::CoinPrice(Row("300", "1", "1.2"), 3, 0.1f);
  // About 300,000 x 1.728 x 0.9 = 466,560. The factor is computed in float as in the price rule; a
  // double 0.9 would move the result by about 0.01, far beyond the tolerance.
  EXPECT_NEAR(Value(fourth), 300 * 1000 * 1.728 * static_cast<double>(1.0f - 0.1f), 1e-6);
}

TEST(ShopPriceTest, BadSavedCountsAndTablesGiveASaneFinitePrice) {
  // A negative count is taken as no purchase, giving 300. A discount outside its range is ignored,
  // so 300 x 2 = 600, and unreadable growth leaves the price at 300 even after nine purchases.
  struct Case {
    const char* what;
    FieldMap row;
    int buyNum;
    float discount;
    double expect;  // < 0: only finite and positive
  } cases[] = {
      {"negative count", Row("300", "0", "1.2"), -5, 0.1f, 300},
      {"absurd count", Row("300", "0", "1.2"), 2'000'000'000, 0, -1},
      {"count past a double", Row("300", "0", "1.07"), 20000, 0, -1},
      {"discount of more than all", Row("300", "0", "2"), 1, 1.5f, 600},
      {"negative discount", Row("300", "0", "2"), 1, -0.5f, 600},
      {"unreadable price", Row("x", "0", "2"), 4, 0, 0},
      {"negative price", Row("-300", "0", "2"), 1, 0, 0},
      {"unreadable growth", Row("300", "0", "y"), 9, 0, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BigNumber p = ShopPrice::CoinPrice(c.row, c.buyNum, c.discount);
    EXPECT_TRUE(std::isfinite(p.number));
    EXPECT_GE(p.number, 0);
    EXPECT_LT(p.number, 1000);
    const std::string text = p.ToString();
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find('-'), std::string::npos) << text;
    // Value itself overflows a double from unit 103 on, so huge prices are judged by their unit.
    // 300 x 1.07^20000 is near 10^590, around unit 196.
    if (c.expect >= 0) EXPECT_NEAR(Value(p), c.expect, 1e-6);
    else EXPECT_GT(p.units, 100);
  }
}

TEST(CarFreeUpTest, TheHighestCoinLevelOffersAOneLevelUpgradeFifteenTimesInNinetyNine) {
  // A fixed seed repeats the same draws on every run, so the tolerance below cannot fail by
  // chance.
  engine::Random::Seed(11);
  PlayerProgress::Get().maxBuildByCoinLv = 7;
  int offers = 0;
  // A multiple of 99 keeps the expectation whole: 9900 x 15 / 99 = 1500.
  constexpr int kDraws = 9900;
  for (int i = 0; i < kDraws; ++i) {
    const int up = CarFreeUp::GetFreeUpLv(7, 0);
    ASSERT_TRUE(up == 0 || up == 1) << up;
    offers += up;
  }
  // 1500 expected; three standard deviations are about 107.
  EXPECT_NEAR(offers, 1500, 110);
  // Only coin purchases, and only levels from the coin level up to five above it.
  for (int payType : {1, 2}) EXPECT_EQ(CarFreeUp::GetFreeUpLv(7, payType), 0);
  for (int lv : {6, 13}) EXPECT_EQ(CarFreeUp::GetFreeUpLv(lv, 0), 0);
  // The progress object is global, so the level is put back for tests that run later in the same
  // program.
  PlayerProgress::Get().maxBuildByCoinLv = 1;
}

// The second argument is the draw, passed in so that no seed is needed. Below 0.2 level 10 becomes
// 13; 0.2 itself already belongs to the two-level jump and gives 12.
TEST(SuperMergeRuleTest, AnAdJumpsTwoLevelsOrThreeWithOneChanceInFive) {
  EXPECT_EQ(SuperMergeView::SuperLevel(10, 0.0f), 13);
  EXPECT_EQ(SuperMergeView::SuperLevel(10, 0.199f), 13);
  EXPECT_EQ(SuperMergeView::SuperLevel(10, 0.2f), 12);
  EXPECT_EQ(SuperMergeView::SuperLevel(10, 1.0f), 12);
}

}  // namespace
}  // namespace game::test
