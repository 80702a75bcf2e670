/*
 * Pins down the arithmetic, comparison and text of a number kept as a mantissa and a count of
 * steps of a thousand, so that 1.5 with units 2 reads as 1.5M. Results are checked as the exact
 * pair and not just by value, since one value can be held in several forms, such as 5 with units 1
 * and 5000 with units 0. The suffixes come from a shared static table, which the fixture fills
 * before each test and empties afterwards.
 */
#include "game/state/StructBigNumber.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "game/state/UnitSuffixes.h"

namespace game {
namespace {

class StructBigNumberTest : public ::testing::Test {
 protected:
  void SetUp() override { UnitSuffixes::Set({"-", "K", "M", "B", "T"}); }
  void TearDown() override { UnitSuffixes::Set({}); }
};

void ExpectPair(const StructBigNumber& n, double number, int units) {
  EXPECT_DOUBLE_EQ(n.number, number);
  EXPECT_EQ(n.units, units);
}

// Sets the fields directly and so skips the balancing done by the constructor: Raw(5000, 0) stays
// at units 0, while StructBigNumber(1500.0, 1) becomes 1.5 with units 2.
StructBigNumber Raw(double number, int units) {
  StructBigNumber s;
  s.number = number;
  s.units = units;
  return s;
}

TEST_F(StructBigNumberTest, Constructors) {
  ExpectPair(StructBigNumber(), 0, 0);
  ExpectPair(StructBigNumber(1500.0, 1), 1.5, 2);
  ExpectPair(StructBigNumber(999), 999, 0);
  ExpectPair(StructBigNumber(1000), 1, 1);
  // The int form drops the remainder, so 123456 becomes 123 with units 1. The int64_t form below
  // keeps three decimals: 123456789 becomes 123.456 with units 2.
  ExpectPair(StructBigNumber(123456), 123, 1);
  ExpectPair(StructBigNumber(int64_t{123456789}), 123.456, 2);
  ExpectPair(StructBigNumber::One, 1, 0);
  ExpectPair(StructBigNumber::MinusOne, -1, 0);
  StructBigNumber s;
  ExpectPair(s.SetNumber(1500.0), 1.5, 1);
  ExpectPair(s.SetNumber(2.0, 3), 2, 3);
}

TEST_F(StructBigNumberTest, ConversionFromBigNumber) {
  ExpectPair(StructBigNumber(BigNumber(1500.0, 1)), 1.5, 2);
  ExpectPair(StructBigNumber(BigNumber()), 0, 1);
  BigNumber negative;
  negative.number = 5;
  negative.units = -2;
  // Units below zero are raised to 0 while the mantissa stays as it is.
  ExpectPair(StructBigNumber(negative), 5, 0);
  BigNumber working;
  working.number = 2500;
  working.units = 1;
  const StructBigNumber s = working;
  ExpectPair(s, 2.5, 2);
}

TEST_F(StructBigNumberTest, AddWorksDownToUnitsZero) {
  StructBigNumber a(3.0, 1);
  // 3 with units 1 is 3000; adding 466.5 gives 3466.5, which is balanced back to 3.4665 with units
  // 1.
  ExpectPair(a.Add(StructBigNumber(466.5, 0)), 3.4665, 1);
  StructBigNumber b(999.0, 0);
  ExpectPair(b.Add(StructBigNumber::One), 1, 1);
  StructBigNumber c(5.0, 2);
  ExpectPair(c.Add(StructBigNumber(-1.0, 1)), 4.999, 2);
}

TEST_F(StructBigNumberTest, MinusBalancesLargeResults) {
  StructBigNumber a(10.0, 1);
  ExpectPair(a.Minus(StructBigNumber(3.0, 1)), 7, 1);
  StructBigNumber b(1.0, 1);
  ExpectPair(b.Minus(StructBigNumber(500.0, 0)), 500, 0);
  StructBigNumber c(1.0, 0);
  // Minus stops at zero, so 1 less 2 leaves 0. The binary operator- tested further down keeps the
  // sign.
  ExpectPair(c.Minus(StructBigNumber(2.0, 0)), 0, 0);
  StructBigNumber d(1.0, 7);
  ExpectPair(d.Minus(StructBigNumber(1.0, 0)), 1, 7);  // seven steps apart: negligible
}

TEST_F(StructBigNumberTest, MinusFromALargerScaleLogs) {
  test::LogCapture log;
  StructBigNumber a(500.0, 0);
  // The amount taken away has the larger units, so the left side keeps its 500 and the failure
  // shows up in the log alone.
  ExpectPair(a.Minus(StructBigNumber(1.0, 2)), 500, 0);
  EXPECT_NE(log.Text().find("Minus Error"), std::string::npos);
}

TEST_F(StructBigNumberTest, Comparisons) {
  const StructBigNumber a(5.0, 1);
  const StructBigNumber b = Raw(5000.0, 0);
  EXPECT_TRUE(a.IsBiggerThan(b));
  EXPECT_FALSE(a.IsBiggerAndNotEquals(b));
  EXPECT_TRUE(a > b);
  EXPECT_TRUE(a < b);  // both hold for equal values
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  EXPECT_TRUE(StructBigNumber(6.0, 1) > a);
  EXPECT_FALSE(StructBigNumber(6.0, 1) < a);
  EXPECT_TRUE(StructBigNumber(5.9, 0) == StructBigNumber(5.1, 0));  // truncated mantissas
  EXPECT_TRUE(StructBigNumber(1.0, 2) > StructBigNumber(999.0, 1));
  // The fraction is cut toward zero, so -1.5 compares as -1 and not as -2.
  EXPECT_TRUE(Raw(-1.5, 0) == StructBigNumber::MinusOne);
  ExpectPair(a, 5, 1);  // operands are left alone
  ExpectPair(b, 5000, 0);
}

TEST_F(StructBigNumberTest, EqualityWithBigNumberUsesBothWorkingForms) {
  EXPECT_TRUE(StructBigNumber(7.0, 0) == BigNumber(7.0, 0));
  EXPECT_FALSE(StructBigNumber(7.5, 0) == BigNumber(7.0, 0));  // exact mantissas
  // The struct lowers to units 0, the BigNumber stops at units 1.
  EXPECT_FALSE(StructBigNumber(7.0, 1) == BigNumber(7.0, 1));
  EXPECT_TRUE(StructBigNumber(7.0, 1) != BigNumber(7.0, 1));
  EXPECT_TRUE(BigNumber(7.0, 0) == StructBigNumber(7.0, 0));
  BigNumber big(2.0, 3);
  EXPECT_TRUE(Raw(2000.0, 2) == big);
  ExpectPair(StructBigNumber(big), 2, 3);  // the BigNumber itself keeps its form
}

TEST_F(StructBigNumberTest, NegationAndDifference) {
  ExpectPair(-StructBigNumber(3.0, 1), -3, 1);
  ExpectPair(StructBigNumber(10.0, 1) - StructBigNumber(3.0, 1), 7, 1);
  ExpectPair(StructBigNumber(3.0, 1) - StructBigNumber(10.0, 1), -7, 1);
  ExpectPair(StructBigNumber(10.0, 0) - StructBigNumber(3.0, 0), 7, 0);
  ExpectPair(StructBigNumber(3.0, 0) - StructBigNumber(10.0, 0), -7, 0);
}

TEST_F(StructBigNumberTest, SumDivisionAndScaling) {
  const StructBigNumber a(3.0, 1);
  ExpectPair(a + StructBigNumber(2.0, 1), 5, 1);
  ExpectPair(a, 3, 1);
  ExpectPair(StructBigNumber(7.0, 1) / 15, 7000.0 / 15.0, 0);
  // Division leaves its result at units 0 without balancing it: 7,000,000 / 14 stays 500000 and
  // does not become 500 with units 1.
  ExpectPair(StructBigNumber(7.0, 2) / 14, 500000, 0);
  ExpectPair(StructBigNumber(30.0, 0) / 15, 2, 0);
  ExpectPair(StructBigNumber(6.0, 1) * 0.5f, 3000, 0);
  // The factor is a float widened to double, so the expected value has to carry the same rounding
  // error; a plain 60 would not match.
  ExpectPair(StructBigNumber(600.0, 0) * 0.1f, 600.0 * static_cast<double>(0.1f), 0);
}

TEST_F(StructBigNumberTest, TextUsesTheLastSuffixPastTheEnd) {
  EXPECT_EQ(StructBigNumber(5.0, 0).ToString(), "5");
  EXPECT_EQ(StructBigNumber(12.3456, 1).ToString(), "12.3K");
  EXPECT_EQ(StructBigNumber(1500.0, 1).ToString(), "1.5M");
  // Digits are cut and not rounded: 3466.5 is balanced to 3.4665 and shown as 3.46.
  EXPECT_EQ(Raw(3466.5, 0).ToString(), "3.46K");
  EXPECT_EQ(StructBigNumber(2.0, 9).ToString(), "2T");
  EXPECT_EQ(StructBigNumber(2.0, 9).GetUnit(), "T");
  EXPECT_EQ(StructBigNumber(2.0, 0).GetUnit(), "");
  UnitSuffixes::Set({"-"});
  // With nothing but the entry for units 0 in the table there is no suffix to fall back on, and
  // the number stands alone.
  EXPECT_EQ(StructBigNumber(2.0, 3).ToString(), "2");
}

}  // namespace
}  // namespace game
