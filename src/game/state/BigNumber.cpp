/*
 * Adds, subtracts, compares and prints amounts held as a mantissa and a count of thousands steps.
 * The static helpers work on bare pairs; the members feed them their fields and then restore a
 * form. Additions end balanced, while subtraction and the ordering comparisons go through
 * FixNumber into working form. Text is built from the balanced form.
 */
#include "game/state/BigNumber.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/Log.h"
#include "game/state/NumberText.h"
#include "game/state/UnitSuffixes.h"

namespace game {

// Constant initialisation makes these usable from other static initialisers, whatever their order.
constinit const BigNumber BigNumber::One{1.0, 0};
constinit const BigNumber BigNumber::MinusOne{-1.0, 0};

namespace {
constexpr int32_t kStepTable = 128;  // 0.001^128 is already 0
constexpr int32_t kNegligibleSteps = 5;
constexpr double kTolerance = 0.01;
}  // namespace

// The table is built once, on the first call. Steps outside it go to pow, which also covers
// negative ones: -1 gives about 1000.
double BigNumber::StepFactor(int32_t steps) {
  static const std::array<double, kStepTable> table = [] {
    std::array<double, kStepTable> t{};
    for (int32_t i = 0; i < kStepTable; ++i) t[i] = std::pow(0.001, i);
    return t;
  }();
  if (steps >= 0 && steps < kStepTable) return table[steps];
  return std::pow(0.001, steps);
}

// Casting a double outside the integer's range is undefined, hence the clamping first. The cast
// drops the fraction towards zero: -2.7 gives -2.
int32_t BigNumber::TruncateToInt32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// The result takes the higher unit, and the other mantissa is scaled down to it: (1.5, 3) plus
// (200, 2) is 1.5 + 200 x 0.001 = 1.7 at units 3.
void BigNumber::AddAligned(double& number, int32_t& units, double addNumber, int32_t addUnits) {
  if (units == addUnits) {  // the general form below with a factor of exactly 1
    number += addNumber;
  } else if (units > addUnits) {
    number += addNumber * StepFactor(units - addUnits);
  } else {
    number = addNumber + number * StepFactor(addUnits - units);
    units = addUnits;
  }
}

void BigNumber::SubtractAligned(double& number, int32_t units, double m, int32_t mUnits) {
  // Widened to 64 bits so that the difference of two extreme unit counts cannot overflow.
  const int64_t d = static_cast<int64_t>(units) - mUnits;
  if (d < 0) {
    engine::Log("Minus Error");
  } else if (d <= kNegligibleSteps) {
    number -= m * StepFactor(static_cast<int32_t>(d));
  }
}

// Units decide before mantissas, which orders amounts rightly only when both are in the same form.
// At equal units 4.995 still passes against 5, as the gap of 0.005 is inside the tolerance.
bool BigNumber::AtLeast(double number, int32_t units, double other, int32_t otherUnits) {
  if (units != otherUnits) return units > otherUnits;
  const double diff = number - other;
  return diff > 0 || std::fabs(diff) < kTolerance;
}

bool BigNumber::Above(double number, int32_t units, double other, int32_t otherUnits) {
  if (units != otherUnits) return units > otherUnits;
  return number > other;
}

std::string BigNumber::ShortText(double number, int32_t units, const std::string& suffix) {
  // A negative amount reads as its size with a minus: -5000 is "-5K", not "-5,K".
  if (number < 0 && units >= 0) {
    // Balancing divides only positive mantissas, so the sign comes off first: (-5000, 1) is
    // printed from (5, 2).
    BigNumber size(-number, units);
    return "-" + size.ToString();
  }
  // Below one of its unit an amount reads in the unit beneath: 20 coins, not "0.02K".
  if (units > 0 && number < 1.0) {
    // Each round moves one step down: (0.02, 2) becomes (20, 1). Zero never reaches 1 and stops at
    // units 0.
    while (units > 0 && number < 1.0) {
      number *= 1000.0;
      --units;
    }
    // The suffix passed in belongs to the old units, so a throwaway amount looks up the one for
    // the new units.
    const BigNumber lower(0.0, units);
    return ShortText(number, units, lower.GetUnit());
  }
  if (units == 0) return NumberText::Format(number, 0, 0);
  // A mantissa that rounds up to 1000 reads as 1 of the next unit ("1M", not "1,0K").
  if (number >= 999.9995 && number < 1000.0) {
    const BigNumber next(1.0, units + 1);
    return "1" + next.GetUnit();
  }
  return GetSpecialString(NumberText::Format(number, 0, 3)) + suffix;
}

BigNumber& BigNumber::SetNumber(double num) { return SetNumber(num, 1); }

BigNumber& BigNumber::SetNumber(double num, int32_t unit) {
  number = num;
  units = unit;
  BalanceUnits();
  return *this;
}

BigNumber& BigNumber::SetNumber(const BigNumber& num) { return SetNumber(num.number, num.units); }

BigNumber& BigNumber::SetIntegerNumber(const BigNumber& num) {
  number = TruncateToInt32(num.number);
  units = num.units;
  return *this;
}

BigNumber& BigNumber::Add(const BigNumber& addNumber) {
  AddAligned(number, units, addNumber.number, addNumber.units);
  BalanceUnits();
  return *this;
}

BigNumber& BigNumber::Add(double num) {
  // The number is at the units-0 scale and must be brought to the receiver's: 500 added at units 2
  // becomes 500 x 0.000001 = 0.0005.
  if (units != 0) num *= StepFactor(units);
  number += num;
  BalanceUnits();
  return *this;
}

BigNumber& BigNumber::Minus(BigNumber& minusNumber) {
  // Lowering the subtrahend's units first keeps the step difference from going negative where that
  // can be avoided. (5, 3) minus (2, 3) subtracts (2000, 2), leaves (3, 3) and ends as (3000, 2).
  minusNumber.FixNumber();
  SubtractAligned(number, units, minusNumber.number, minusNumber.units);
  if (number < 0) {
    number = 0;
    units = 0;
  } else {
    FixNumber();
  }
  return *this;
}

BigNumber& BigNumber::Minus(const BigNumber& minusNumber) {
  BigNumber copy = minusNumber;
  return Minus(copy);
}

bool BigNumber::IsBiggerThan(BigNumber& other) {
  // The receiver changes form too, not just the operand, so that the tolerance is applied to
  // mantissas in working form.
  FixNumber();
  other.FixNumber();
  return AtLeast(number, units, other.number, other.units);
}

bool BigNumber::IsBiggerThan(const BigNumber& other) {
  BigNumber copy = other;
  return IsBiggerThan(copy);
}

bool BigNumber::IsBiggerAndNotEquals(BigNumber& other) {
  FixNumber();
  other.FixNumber();
  return Above(number, units, other.number, other.units);
}

bool BigNumber::IsBiggerAndNotEquals(const BigNumber& other) {
  BigNumber copy = other;
  return IsBiggerAndNotEquals(copy);
}

// Nothing is aligned here: 1.2 and 1.9 at the same units are equal, while (1, 2) and (1000, 1) are
// not.
bool BigNumber::Equals(const BigNumber& value) const {
  return units == value.units && TruncateToInt32(number) == TruncateToInt32(value.number);
}

void BigNumber::FixNumber() {
  // (5, 3) becomes (5000, 2) and stops; (0.5, 2) becomes (500, 1) and stops because units may not
  // go below 1 here.
  while (number < 1000.0 && units >= 2) {
    if (number == 0 || std::isinf(number)) {  // stays as it is however often it is raised
      units = 1;
      return;
    }
    number *= 1000.0;
    --units;
  }
}

void BigNumber::FixNumberLowerThan1000() {
  // The upper bound keeps infinity out, which would stay infinite after each division and loop
  // forever.
  while (number > 1000.0 && number <= std::numeric_limits<double>::max()) {
    number /= 1000.0;
    ++units;
  }
}

std::string BigNumber::ToString() {
  BalanceUnits();
  return ShortText(number, units, GetUnit());
}

std::string BigNumber::ToString() const {
  BigNumber copy = *this;
  return copy.ToString();
}

const std::string& BigNumber::GetUnit() const {
  // The function returns a reference, so the empty result needs an object that outlives the call.
  static const std::string none;
  return units < 1 ? none : UnitSuffixes::Get(units);
}

std::string BigNumber::GetSpecialString(std::string_view str) {
  if (str.find('.') != std::string_view::npos) {
    std::string plain;
    plain.reserve(str.size());
    // Number parsing stops at a comma, so grouping commas are removed for the value check, though
    // the cut is made on the original text.
    for (char c : str)
      if (c != ',') plain.push_back(c);
    double value = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // "12.345" gives "12.3", while "123.456" falls through to "123" and ends without a dangling
    // point.
    if (value < 100) return std::string(str.substr(0, 4));
  }
  return std::string(str.substr(0, 3));
}

std::string BigNumber::GetInternationalizationNum() const {
  if (number < 10) return NumberText::Format(number, 2, 2);
  if (number < 100) return NumberText::Format(number, 1, 1);
  return NumberText::Format(number, 0, 0);
}

std::string BigNumber::ToInternationalizationString() const {
  return GetInternationalizationNum() + GetUnit();
}

std::string BigNumber::MantissaToText(double number) {
  char buf[32];
  // Without a precision argument to_chars writes the shortest text that restores the same double,
  // independent of locale; 32 characters are enough for any double.
  const auto res = std::to_chars(buf, buf + sizeof buf, number);
  return std::string(buf, res.ptr);
}

}  // namespace game
