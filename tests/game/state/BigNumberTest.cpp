/*
 * Exercises a number stored as a mantissa and a count of thousands, so its value is number ×
 * 1000^units. Two layouts matter: the balanced one, such as 5 at units 2, and the working form one
 * unit lower, 5000 at units 1. Constructors, setters and additions balance, while subtraction and
 * comparison leave working form behind, so many cases check the pair of fields and not just the
 * value. The text cases read a suffix table shared by the whole process, which the fixture fills
 * before a test and empties afterwards. The last tests cover the saved mantissa text and the plain
 * number formatter.
 */
#include "game/state/BigNumber.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/state/NumberParse.h"
#include "game/state/NumberText.h"
#include "game/state/UnitSuffixes.h"
#include "LogCapture.h"

namespace game {
namespace {

// Row index equals units in this table, so units 1 reads K and units 4 reads T. The table is
// static state, hence the emptying in TearDown: a later suite must not inherit these suffixes.
class BigNumberTest : public ::testing::Test {
 protected:
  void SetUp() override { UnitSuffixes::Set({"-", "K", "M", "B", "T"}); }
  void TearDown() override { UnitSuffixes::Set({}); }
};

// Reads the raw fields through a const reference, because asking a non-const number for its text
// would rebalance it and hide the layout under test. The mantissa may differ by a few last binary
// digits, as sums like 1.001 are not exact, but the units must match.
void ExpectPair(const BigNumber& n, double number, int units) {
  EXPECT_DOUBLE_EQ(n.number, number);
  EXPECT_EQ(n.units, units);
}

// A mantissa of 1000 or more is divided until it drops below: 2.5e9 at units 0 takes three
// divisions and ends as 2.5 at units 3. The default number is zero at units 1, not at units 0.
TEST_F(BigNumberTest, ConstructorsBalance) {
  ExpectPair(BigNumber(), 0, 1);
  ExpectPair(BigNumber(1500.0, 1), 1.5, 2);
  ExpectPair(BigNumber(999.0, 0), 999, 0);
  ExpectPair(BigNumber(1000.0, 0), 1, 1);
  ExpectPair(BigNumber(2.5e9, 0), 2.5, 3);
}

// Whole numbers count from units 1. The first division by 1000 is an integer one: 1234567 becomes
// 1234 at units 2, losing the 567, and is then balanced as a double to 1.234 at units 3.
TEST_F(BigNumberTest, IntegerConstructorDropsTheRemainder) {
  ExpectPair(BigNumber(40), 40, 1);
  ExpectPair(BigNumber(999), 999, 1);
  ExpectPair(BigNumber(1000), 1, 2);
  ExpectPair(BigNumber(123456), 123, 2);
  ExpectPair(BigNumber(int64_t{1234567}), 1.234, 3);
  ExpectPair(BigNumber(-5), -5, 1);
}

TEST_F(BigNumberTest, SharedConstantsSitAtUnitsZero) {
  ExpectPair(BigNumber::One, 1, 0);
  ExpectPair(BigNumber::MinusOne, -1, 0);
}

// Without explicit units, SetNumber starts from units 1 and forgets the previous units, here 4.
// Copying another number balances it too, which the pair written straight into the fields shows:
// 4200 at units 0 arrives as 4.2 at units 1.
TEST_F(BigNumberTest, Setters) {
  BigNumber n(7.0, 4);
  ExpectPair(n.SetNumber(2500.0), 2.5, 2);
  ExpectPair(n.SetNumber(2500.0, 0), 2.5, 1);
  ExpectPair(n.SetNumber(BigNumber(3.0, 2)), 3, 2);
  BigNumber raw;
  raw.number = 4200;
  raw.units = 0;
  ExpectPair(n.SetNumber(raw), 4.2, 1);
}

// Truncation goes towards zero, so -2.7 gives -2 and not -3. The units are copied as they are, and
// 1500 stays above 1000.
TEST_F(BigNumberTest, SetIntegerNumberTruncatesWithoutBalancing) {
  BigNumber n;
  BigNumber src;
  src.number = 1500.7;
  src.units = 1;
  ExpectPair(n.SetIntegerNumber(src), 1500, 1);
  ExpectPair(n.SetIntegerNumber(BigNumber(1.99, 3)), 1, 3);
  src.number = -2.7;
  ExpectPair(n.SetIntegerNumber(src), -2, 1);
}

// The operand with fewer units is divided by 1000 per step of difference, whichever side it is on:
// 2 at units 1 is 0.000002 at units 3. A sum that reaches 1000 carries, so 999 + 1 at units 1
// becomes 1 at units 2.
TEST_F(BigNumberTest, AddAlignsTheSmallerScale) {
  BigNumber a(1.0, 1);
  const BigNumber b(1.0, 0);
  ExpectPair(a.Add(b), 1.001, 1);
  ExpectPair(b, 1, 0);  // the operand is not changed

  BigNumber c(1.0, 0);
  ExpectPair(c.Add(BigNumber(1.0, 1)), 1.001, 1);

  BigNumber d(999.0, 1);
  ExpectPair(d.Add(BigNumber(1.0, 1)), 1, 2);

  BigNumber wallet(0.0, 0);  // never saved
  ExpectPair(wallet.Add(BigNumber(50.0, 1)), 50, 1);

  BigNumber e(5.0, 3);
  ExpectPair(e.Add(BigNumber(2.0, 1)), 5.000002, 3);
}

// A bare double is a plain amount here, unlike in SetNumber, where it starts from units 1. So 3000
// is 3 at units 1, or 0.003 at units 2.
TEST_F(BigNumberTest, AddDoubleIsAtTheUnitsZeroScale) {
  BigNumber a(1.0, 1);
  ExpectPair(a.Add(500.0), 1.5, 1);
  BigNumber b(0.0, 0);
  ExpectPair(b.Add(1500.0), 1.5, 1);
  BigNumber c(2.0, 2);
  ExpectPair(c.Add(3000.0), 2.003, 2);
}

// A negative result is clamped, and the units are reset with it instead of staying at 2.
TEST_F(BigNumberTest, MinusBelowZeroGivesZeroAtUnitsZero) {
  BigNumber a(1.0, 0);
  ExpectPair(a.Minus(BigNumber(2.0, 0)), 0, 0);
  BigNumber b(3.0, 2);
  ExpectPair(b.Minus(BigNumber(4.0, 2)), 0, 0);
}

// Units are compared before mantissas: taking a larger-scale amount is refused, not clamped to
// zero as in the test above. The capture has to exist before the call to receive the message.
TEST_F(BigNumberTest, MinusFromALargerScaleLogsAndKeepsTheValue) {
  test::LogCapture log;
  BigNumber a(500.0, 0);
  ExpectPair(a.Minus(BigNumber(1.0, 1)), 500, 0);
  EXPECT_NE(log.Text().find("Minus Error"), std::string::npos);
}

// Eight steps apart, the amount is skipped, yet the receiver has already been converted: 1 at
// units 9 becomes 1000 at units 8, the same value.
TEST_F(BigNumberTest, MinusOfANegligibleAmountLeavesWorkingForm) {
  BigNumber a(1.0, 9);
  ExpectPair(a.Minus(BigNumber(1.0, 1)), 1000, 8);
  EXPECT_EQ(a.ToString(), "1");  // balanced again by the text; no row 9 in this table
  ExpectPair(a, 1, 9);
}

TEST_F(BigNumberTest, MinusWithinFiveSteps) {
  BigNumber a(5.0, 2);
  ExpectPair(a.Minus(BigNumber(3000.0, 1)), 2000, 1);  // (3, 2) off; ends in working form
  BigNumber wallet(5.0, 2);
  BigNumber price;
  price.number = 3000;
  price.units = 0;
  ExpectPair(wallet.Minus(price), 4997, 1);
  BigNumber b(1.0, 6);
  // The result is just under 1 at units 6. One raise gives just under 1000 at units 5, still too
  // low for working form, so a second gives just under a million at units 4.
  b.Minus(BigNumber(1.0, 1));  // five steps down: 1 - 1e-15, then raised to working form
  EXPECT_LT(b.number, 1e6);
  EXPECT_GT(b.number, 999999.99);
  EXPECT_EQ(b.units, 4);
  BigNumber c(1.0, 7);
  // Units 6 and not 5 prove that nothing was taken off: an exact 1 needs a single raise to reach
  // 1000.
  ExpectPair(c.Minus(BigNumber(1.0, 1)), 1000, 6);  // six steps down: negligible
}

// The argument is rewritten in place: 1 at units 2 turns into 1000 at units 1. Its value is
// unchanged, but code that reads the fields of a price after paying must expect the new layout.
TEST_F(BigNumberTest, MinusPutsTheCallersSubtrahendIntoWorkingForm) {
  BigNumber a(10.0, 2);
  BigNumber price(1.0, 2);
  a.Minus(price);
  ExpectPair(price, 1000, 1);
  ExpectPair(a, 9000, 1);
}

// The two comparisons differ in more than equality. The first has slack, accepting 0.995 against 1
// but not 0.98; the second is strict and has none, so 1.001 already counts as bigger than 1.
TEST_F(BigNumberTest, IsBiggerThanIsGreaterOrEqualWithinTolerance) {
  BigNumber a(5.0, 2);
  BigNumber b(5000.0, 1);
  EXPECT_TRUE(a.IsBiggerThan(b));
  EXPECT_FALSE(a.IsBiggerAndNotEquals(b));

  EXPECT_TRUE(BigNumber(0.995, 0).IsBiggerThan(BigNumber(1.0, 0)));
  EXPECT_FALSE(BigNumber(0.98, 0).IsBiggerThan(BigNumber(1.0, 0)));
  EXPECT_FALSE(BigNumber(0.995, 0).IsBiggerAndNotEquals(BigNumber(1.0, 0)));
  EXPECT_TRUE(BigNumber(1.001, 0).IsBiggerAndNotEquals(BigNumber(1.0, 0)));

  EXPECT_TRUE(BigNumber(1.0, 3).IsBiggerThan(BigNumber(999.0, 2)));
  EXPECT_FALSE(BigNumber(999.0, 2).IsBiggerThan(BigNumber(1.0, 3)));
  EXPECT_FALSE(BigNumber(0.0, 0).IsBiggerThan(BigNumber(10.0, 1)));
  EXPECT_TRUE(BigNumber(1.0, 1).IsBiggerThan(BigNumber(999.0, 0)));
}

TEST_F(BigNumberTest, ComparisonPutsBothIntoWorkingForm) {
  BigNumber a(1.0, 3);
  BigNumber b(2.0, 2);
  EXPECT_TRUE(a.IsBiggerAndNotEquals(b));
  ExpectPair(a, 1000, 2);
  ExpectPair(b, 2000, 1);
  const BigNumber c(3.0, 3);
  EXPECT_FALSE(a.IsBiggerThan(c));
  // Already in working form, so a second comparison changes nothing.
  ExpectPair(a, 1000, 2);
  ExpectPair(c, 3, 3);  // a const operand is left alone
}

// Only the whole parts are compared, so 3.7 equals 3.2. Neither side is converted first: 3 at
// units 1 and 3000 at units 0 are the same amount but not equal here, so both sides need the same
// layout beforehand.
TEST_F(BigNumberTest, EqualsComparesTruncatedMantissasAsTheyAre) {
  EXPECT_TRUE(BigNumber(3.7, 1).Equals(BigNumber(3.2, 1)));
  EXPECT_FALSE(BigNumber(3.7, 1).Equals(BigNumber(4.0, 1)));
  BigNumber working;
  working.number = 3000;
  working.units = 0;
  EXPECT_FALSE(BigNumber(3.0, 1).Equals(working));
}

TEST_F(BigNumberTest, Normalisers) {
  BigNumber a;
  a.number = 0.5;
  a.units = 3;
  // Multiplies until the mantissa reaches 1000: 0.5 at units 3 is 500 at units 2, still too small,
  // then 500000 at units 1.
  a.FixNumber();
  ExpectPair(a, 500000, 1);
  a.BalanceUnits();
  ExpectPair(a, 500, 2);

  BigNumber zero;
  zero.number = 0;
  zero.units = 40;
  // Zero can never reach 1000 by multiplying, so it needs its own exit, which settles it at units
  // 1.
  zero.FixNumber();
  ExpectPair(zero, 0, 1);

  BigNumber exact;
  exact.number = 1000;
  exact.units = 1;
  // The limit is exclusive here: exactly 1000 stays, whereas the constructors carry it to the next
  // unit.
  exact.FixNumberLowerThan1000();
  ExpectPair(exact, 1000, 1);
  exact.number = 1000.5;
  exact.FixNumberLowerThan1000();
  ExpectPair(exact, 1.0005, 2);

  BigNumber inf;
  inf.number = std::numeric_limits<double>::infinity();
  inf.units = 2;
  // Infinity divided by 1000 is still infinity, so a plain loop would run for ever.
  inf.BalanceUnits();  // ends, and keeps the value
  EXPECT_EQ(inf.units, 2);
}

TEST_F(BigNumberTest, TextAtUnitsZeroIsAWholeNumber) {
  // Rounding happens after balancing, so 999.6 reads as 1,000 with no suffix instead of moving to
  // 1K.
  EXPECT_EQ(BigNumber(999.6, 0).ToString(), "1,000");
  EXPECT_EQ(BigNumber(5.0, 0).ToString(), "5");
  EXPECT_EQ(BigNumber(0.0, 0).ToString(), "0");
  EXPECT_EQ(BigNumber(2.5, 0).ToString(), "3");  // half away from zero
  EXPECT_EQ(BigNumber(10.0, 0).ToString(), "10");
}

// Digits beyond the third are cut, not rounded, but the mantissa is first rounded to three
// decimals. That is why 99.9996 gives 100M and not 99.9M.
TEST_F(BigNumberTest, TextCutsTheMantissaAndAddsTheSuffix) {
  EXPECT_EQ(BigNumber(1500.0, 1).ToString(), "1.5M");
  EXPECT_EQ(BigNumber(123.456, 1).ToString(), "123K");
  EXPECT_EQ(BigNumber(12.3456, 1).ToString(), "12.3K");
  EXPECT_EQ(BigNumber(1.23456, 1).ToString(), "1.23K");
  EXPECT_EQ(BigNumber(0.5, 1).ToString(), "500");  // below one of its unit: the unit beneath
  EXPECT_EQ(BigNumber(0.02, 1).ToString(), "20");
  EXPECT_EQ(BigNumber(0.25, 3).ToString(), "250M");
  EXPECT_EQ(BigNumber(5.0, 1).ToString(), "5K");
  EXPECT_EQ(BigNumber(999.9996, 1).ToString(), "1M");  // rounds up into the next unit
  EXPECT_EQ(BigNumber(-5.0, 1).ToString(), "-5K");
  EXPECT_EQ(BigNumber(-5000.0, 1).ToString(), "-5M");
  // The sign does not use up a place in the cut; counted as a character, it would leave only -12.
  EXPECT_EQ(BigNumber(-12.3456, 1).ToString(), "-12.3K");
  EXPECT_EQ(BigNumber(99.9996, 2).ToString(), "100M");
  EXPECT_EQ(BigNumber(50.0, 1).ToString(), "50K");
  EXPECT_EQ(BigNumber().ToString(), "0");
  EXPECT_EQ(BigNumber(7.25, 4).ToString(), "7.25T");
}

// Whether the text call changes the number depends on constness, so merely displaying a non-const
// number can alter its fields.
TEST_F(BigNumberTest, TextBalancesInPlace) {
  BigNumber a;
  a.number = 5000;
  a.units = 0;
  EXPECT_EQ(a.ToString(), "5K");
  ExpectPair(a, 5, 1);
  BigNumber b;
  b.number = 5000;
  b.units = 0;
  const BigNumber& c = b;
  EXPECT_EQ(c.ToString(), "5K");
  ExpectPair(b, 5000, 0);  // a const receiver is left alone
}

TEST_F(BigNumberTest, GetUnitFollowsTheTableRows) {
  EXPECT_EQ(BigNumber(1.0, 0).GetUnit(), "");  // row 0 is never shown
  EXPECT_EQ(BigNumber(1.0, 1).GetUnit(), "K");
  EXPECT_EQ(BigNumber(1.0, 4).GetUnit(), "T");
  EXPECT_EQ(BigNumber(1.0, 5).GetUnit(), "");  // past the last row
  EXPECT_EQ(BigNumber(1.0, 5).ToString(), "1");
  BigNumber negative;
  negative.units = -1;
  EXPECT_EQ(negative.GetUnit(), "");
  UnitSuffixes::Set({});
  EXPECT_EQ(BigNumber(1.0, 1).ToString(), "1");
}

// Works on characters, not on the value: the cases fit a rule of three characters, or four when a
// dot is among the first three. A comma counts as a character, so 1,000 comes out as 1,0. Shorter
// texts pass through.
TEST_F(BigNumberTest, SpecialString) {
  EXPECT_EQ(BigNumber::GetSpecialString("123.456"), "123");
  EXPECT_EQ(BigNumber::GetSpecialString("12.346"), "12.3");
  EXPECT_EQ(BigNumber::GetSpecialString("99.95"), "99.9");
  EXPECT_EQ(BigNumber::GetSpecialString("0.5"), "0.5");
  EXPECT_EQ(BigNumber::GetSpecialString("1,000"), "1,0");
  EXPECT_EQ(BigNumber::GetSpecialString("12"), "12");
  EXPECT_EQ(BigNumber::GetSpecialString("999"), "999");
  EXPECT_EQ(BigNumber::GetSpecialString(""), "");
}

// Decimals depend on size: two below 10, one below 100, none above. They are rounded, not cut, and
// chosen before rounding, so 9.999 prints as 10.00.
TEST_F(BigNumberTest, InternationalText) {
  EXPECT_EQ(BigNumber(5.0, 1).ToInternationalizationString(), "5.00K");
  EXPECT_EQ(BigNumber(0.125, 0).ToInternationalizationString(), "0.13");
  EXPECT_EQ(BigNumber(12.345, 2).ToInternationalizationString(), "12.3M");
  EXPECT_EQ(BigNumber(123.5, 1).ToInternationalizationString(), "124K");
  EXPECT_EQ(BigNumber(9.999, 1).GetInternationalizationNum(), "10.00");
  BigNumber raw;  // no balancing
  raw.number = 1234.5;
  raw.units = 0;
  EXPECT_EQ(raw.ToInternationalizationString(), "1,235");
  EXPECT_EQ(BigNumber(1.0, 9).ToInternationalizationString(), "1.00");
}

// The comparison is exact on purpose: a mantissa that lost its last digit would drift with each
// save and load. Large values are written with an exponent, so the parser has to accept that form.
TEST_F(BigNumberTest, SavedMantissaReadsBackExactly) {
  for (double v : {0.0, 0.1, 1.0 / 3.0, 123.456, 999.9999999999999, 1e-300, 5e15, -2.5}) {
    const std::string text = BigNumber::MantissaToText(v);
    EXPECT_EQ(NumberParse::Double(text), v) << text;
  }
  EXPECT_EQ(BigNumber::MantissaToText(0.1), "0.1");
  EXPECT_EQ(BigNumber::MantissaToText(50), "50");
  EXPECT_EQ(BigNumber::MantissaToText(1.5e20), "1.5e+20");
}

// The two integers are the least and the most decimals shown. A negative value that rounds to zero
// loses its sign, and a carry can add a digit group, as in 999999.9996.
TEST(NumberTextTest, InvariantPatterns) {
  EXPECT_EQ(NumberText::Format(1234567.0, 0, 0), "1,234,567");
  EXPECT_EQ(NumberText::Format(123.0, 0, 0), "123");
  EXPECT_EQ(NumberText::Format(0.4, 0, 0), "0");
  EXPECT_EQ(NumberText::Format(-0.4, 0, 0), "0");
  EXPECT_EQ(NumberText::Format(-1234.5, 0, 0), "-1,235");
  EXPECT_EQ(NumberText::Format(0.0005, 0, 3), "0.001");
  EXPECT_EQ(NumberText::Format(0.0004, 0, 3), "0");
  // The nearest double to 1.0005 lies slightly below it, so rounding the binary value directly
  // would give 1.
  EXPECT_EQ(NumberText::Format(1.0005, 0, 3), "1.001");  // 15 digits first, then half up
  EXPECT_EQ(NumberText::Format(1.5, 0, 3), "1.5");
  EXPECT_EQ(NumberText::Format(0.0015, 0, 3), "0.002");
  EXPECT_EQ(NumberText::Format(0.000123, 0, 3), "0");
  EXPECT_EQ(NumberText::Format(0.0123, 0, 3), "0.012");
  EXPECT_EQ(NumberText::Format(12345.678, 0, 3), "12,345.678");
  EXPECT_EQ(NumberText::Format(100.0, 0, 3), "100");
  EXPECT_EQ(NumberText::Format(1e-7, 2, 2), "0.00");
  EXPECT_EQ(NumberText::Format(-0.004, 2, 2), "0.00");
  EXPECT_EQ(NumberText::Format(1.5, 2, 2), "1.50");
  EXPECT_EQ(NumberText::Format(0.0, 2, 2), "0.00");
  EXPECT_EQ(NumberText::Format(99.96, 1, 1), "100.0");
  EXPECT_EQ(NumberText::Format(999999.9996, 0, 3), "1,000,000");
  EXPECT_EQ(NumberText::Format(1e20, 0, 0), "100,000,000,000,000,000,000");
  EXPECT_EQ(NumberText::Format(std::numeric_limits<double>::infinity(), 0, 0), "Infinity");
  EXPECT_EQ(NumberText::Format(std::numeric_limits<double>::quiet_NaN(), 0, 0), "NaN");
}

}  // namespace
}  // namespace game
