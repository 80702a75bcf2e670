/*
 * Checks that text becomes a number only if the whole of it is one, apart from surrounding white
 * space and a single sign. Anything else gives an empty optional, so callers can tell a bad field
 * from a real zero.
 */
#include "game/state/NumberParse.h"

#include <gtest/gtest.h>

#include <optional>

namespace game {
namespace {

struct IntCase {
  const char* text;
  // Empty when the text must be refused.
  std::optional<int32_t> value;
};

TEST(NumberParse, IntAcceptsOnlyWholeNumbersWithOptionalSpaceAndSign) {
  // The limits are tested on both sides: 2147483648 is one past the largest 32-bit value and is
  // refused, not wrapped, while -2147483648 still fits.
  const IntCase cases[] = {{"12", 12},      {"  7\n", 7},    {"+3", 3},          {"-40", -40},
                           {"", {}},        {"   ", {}},     {"1.5", {}},        {"12abc", {}},
                           {"+-1", {}},     {"--1", {}},     {"2147483648", {}}, {"-2147483648", INT32_MIN},
                           {"0x10", {}},    {"1,000", {}}};
  for (const auto& c : cases) EXPECT_EQ(NumberParse::Int(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberParse, LongHoldsTimestampsBeyondInt) {
  EXPECT_EQ(NumberParse::Long("1700000000000"), 1700000000000LL);
  EXPECT_EQ(NumberParse::Long("9223372036854775808"), std::nullopt);
  EXPECT_EQ(NumberParse::Long("17e3"), std::nullopt);
}

TEST(NumberParse, FloatsTakeDecimalsAndExponentsButNoInfinities) {
  EXPECT_EQ(NumberParse::Double("123.456"), 123.456);
  EXPECT_EQ(NumberParse::Double(" 1e3 "), 1000.0);
  EXPECT_EQ(NumberParse::Double("+0.5"), 0.5);
  EXPECT_EQ(NumberParse::Float("1.5"), 1.5f);
  // 1e999 is well formed but too large for a double, so it is refused instead of becoming
  // infinity.
  for (const char* bad : {"inf", "-Infinity", "nan", "1e999", "1,5", "abc", ""}) {
    EXPECT_EQ(NumberParse::Double(bad), std::nullopt) << bad;
    EXPECT_EQ(NumberParse::Float(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace game
