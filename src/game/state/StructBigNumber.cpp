/*
 * Does arithmetic on amounts held as number x 1000^units, where one amount has many spellings:
 * (2.5, 1) and (2500, 0) are the same. Sums, differences and comparisons therefore bring both
 * sides to the working form with FixNumber before BigNumber's helpers combine or compare them. Add
 * and Minus change this object, while comparisons and binary operators leave their operands
 * unchanged.
 */
#include "game/state/StructBigNumber.h"

#include <algorithm>
#include <cmath>

#include "game/state/UnitSuffixes.h"

namespace game {

constinit const StructBigNumber StructBigNumber::One{1.0, 0};
constinit const StructBigNumber StructBigNumber::MinusOne{-1.0, 0};

StructBigNumber::StructBigNumber(const BigNumber& num)
    : StructBigNumber(num.number, std::max<int32_t>(num.units, 0)) {}

StructBigNumber& StructBigNumber::SetNumber(double num) { return SetNumber(num, 0); }

StructBigNumber& StructBigNumber::SetNumber(double num, int32_t unit) {
  number = num;
  units = unit;
  BalanceUnits();
  return *this;
}

// (2.5, 2) becomes (2500, 1) and stops there. A negative number is below 1000 at every step, so it
// goes down to unit 0: (-5, 2) ends as (-5000000, 0).
void StructBigNumber::FixNumber() {
  while (number < 1000.0 && units >= 1) {
    // Without this exit, zero and minus infinity would loop once per unit for nothing. Plus
    // infinity and NaN do not enter the loop, as neither is less than 1000.
    if (number == 0 || std::isinf(number)) {  // stays as it is however often it is raised
      units = 0;
      return;
    }
    number *= 1000.0;
    --units;
  }
}

StructBigNumber& StructBigNumber::Add(const StructBigNumber& addNumber) {
  StructBigNumber other = addNumber;
  FixNumber();
  other.FixNumber();
  BigNumber::AddAligned(number, units, other.number, other.units);
  BalanceUnits();
  return *this;
}

StructBigNumber& StructBigNumber::Minus(const StructBigNumber& minusNumber) {
  StructBigNumber other = minusNumber;
  FixNumber();
  other.FixNumber();
  BigNumber::SubtractAligned(number, units, other.number, other.units);
  if (number < 0) {
    number = 0;
    units = 0;
  } else {
    BalanceUnits();
  }
  return *this;
}

bool StructBigNumber::IsBiggerThan(const StructBigNumber& other) const {
  StructBigNumber a = *this, b = other;
  a.FixNumber();
  b.FixNumber();
  return BigNumber::AtLeast(a.number, a.units, b.number, b.units);
}

bool StructBigNumber::IsBiggerAndNotEquals(const StructBigNumber& other) const {
  StructBigNumber a = *this, b = other;
  a.FixNumber();
  b.FixNumber();
  return BigNumber::Above(a.number, a.units, b.number, b.units);
}

bool StructBigNumber::Equals(const StructBigNumber& value) const {
  StructBigNumber a = *this, b = value;
  a.FixNumber();
  b.FixNumber();
  // At the same unit, 1500.2 and 1500.9 are equal here, while the comparison with a BigNumber
  // below needs identical mantissas.
  return a.units == b.units &&
         BigNumber::TruncateToInt32(a.number) == BigNumber::TruncateToInt32(b.number);
}

std::string StructBigNumber::ToString() const {
  StructBigNumber a = *this;
  a.BalanceUnits();
  return BigNumber::ShortText(a.number, a.units, a.GetUnit());
}

const std::string& StructBigNumber::GetUnit() const { return UnitSuffixes::GetOrLast(units); }

bool operator==(const StructBigNumber& a, const BigNumber& b) {
  StructBigNumber s = a;
  BigNumber n = b;
  s.FixNumber();
  n.FixNumber();
  return s.units == n.units && s.number == n.number;
}

StructBigNumber operator-(const StructBigNumber& a, const StructBigNumber& b) {
  // Minus clamps at zero, so a smaller left side is subtracted the other way round and negated: 2
  // - 5 is worked out as -(5 - 2).
  if (a.IsBiggerThan(b)) return StructBigNumber(a).Minus(b);
  return -StructBigNumber(b).Minus(a);
}

StructBigNumber operator/(const StructBigNumber& a, int32_t n) {
  // Raw keeps the quotient unbalanced: (5, 1) / 2 is (2.5, 1), returned in working form as (2500,
  // 0).
  StructBigNumber r = StructBigNumber::Raw(a.number / n, a.units);
  r.FixNumber();
  return r;
}

StructBigNumber operator*(const StructBigNumber& a, float f) {
  StructBigNumber r = StructBigNumber::Raw(a.number * f, a.units);
  r.FixNumber();
  return r;
}

}  // namespace game
