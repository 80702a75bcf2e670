/*
 * Checks the clock text made from a number of seconds, which is kept between 00:00:00 and 99:59:59
 * even for infinite input and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/state/TimeText.h"

namespace game {
namespace {

// The flag decides what becomes of a fraction: 59.6 rounds up to 60 and carries into 00:01:00, or
// is cut to 00:00:59. NaN reads as zero.
TEST(TimeTextTest, EveryFieldHasTwoDigitsAndOutOfRangeTimesReadAsTheClocksEnds) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    double seconds;
    bool round;
    const char* text;
  } cases[] = {
      {0, true, "00:00:00"},         {59.6, true, "00:01:00"},      {59.6, false, "00:00:59"},
      {99, false, "00:01:39"},       {3605, false, "01:00:05"},     {28800, false, "08:00:00"},
      {28190, false, "07:49:50"},    {86399, false, "23:59:59"},    {359999, false, "99:59:59"},
      {1e9, true, "99:59:59"},       {1e38, false, "99:59:59"},     {inf, true, "99:59:59"},
      {-5, true, "00:00:00"},        {-inf, false, "00:00:00"},     {nan, true, "00:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeText::Clock(c.seconds, c.round), c.text) << c.seconds;
  EXPECT_EQ(TimeText::Clock(-3LL), "00:00:00");
  EXPECT_EQ(TimeText::Field(7), "07");
  EXPECT_EQ(TimeText::Field(0), "00");
}

}  // namespace
}  // namespace game
