#pragma once
#include <concepts>
#include <cstdint>
#include <string>

#include "game/state/BigNumber.h"

namespace game {

// The value-type twin of BigNumber, for the rolling counters. Its working form lowers units
// down to 0 (number x 1000 while number is below 1000 and units is 1 or more); comparisons
// and arithmetic work on that form and leave their operands alone.
struct StructBigNumber {
  double number = 0;
  int32_t units = 0;

  // (1, 0) and (-1, 0).
  static const StructBigNumber One;
  static const StructBigNumber MinusOne;

  // (0, 0).
  constexpr StructBigNumber() = default;
  // (num, units), balanced.
  constexpr StructBigNumber(double num, int32_t steps) : number(num), units(steps) { BalanceUnits(); }
  // A count: below 1000 it is (num, 0); else (num / 1000 truncated, 1), balanced.
  template <std::integral T>
  constexpr explicit StructBigNumber(T num) : StructBigNumber(FromCount(static_cast<int64_t>(num))) {}
  // From a BigNumber: mantissa copied, units at least 0, balanced.
  StructBigNumber(const BigNumber& num);  // NOLINT(google-explicit-constructor): a conversion

  StructBigNumber& SetNumber(double num);                // (num, 0), balanced
  StructBigNumber& SetNumber(double num, int32_t unit);  // (num, unit), balanced

  // Adds; ends balanced.
  StructBigNumber& Add(const StructBigNumber& addNumber);
  // Subtracts; below zero gives (0, 0), a subtrahend more steps up logs "Minus Error" and
  // changes nothing. Ends balanced when the result is 1000 or more, else in working form.
  StructBigNumber& Minus(const StructBigNumber& minusNumber);

  // Greater than or equal, with a tolerance of 0.01 in the working form.
  bool IsBiggerThan(const StructBigNumber& other) const;
  // Strictly greater.
  bool IsBiggerAndNotEquals(const StructBigNumber& other) const;
  // Same units and same mantissa truncated to 32 bits, both in working form.
  bool Equals(const StructBigNumber& value) const;

  constexpr void BalanceUnits() {
    while (number >= 1000.0 && number <= std::numeric_limits<double>::max()) {
      number /= 1000.0;
      ++units;
    }
  }
  // Working form: number x 1000 while number is below 1000 and units is 1 or more.
  void FixNumber();

  // As BigNumber's text, with the suffix of units - 1 in the effect suffix list (the last one
  // past its end; empty for units <= 0).
  std::string ToString() const;
  const std::string& GetUnit() const;

  // a > b and a < b both hold for equal values (greater or equal within 0.01).
  friend bool operator>(const StructBigNumber& a, const StructBigNumber& b) { return a.IsBiggerThan(b); }
  friend bool operator<(const StructBigNumber& a, const StructBigNumber& b) { return b.IsBiggerThan(a); }
  friend bool operator==(const StructBigNumber& a, const StructBigNumber& b) { return a.Equals(b); }
  // Working form of the struct against BigNumber's working form: same units, same mantissa.
  friend bool operator==(const StructBigNumber& a, const BigNumber& b);
  friend StructBigNumber operator-(const StructBigNumber& a) { return Raw(-a.number, a.units); }
  friend StructBigNumber operator-(const StructBigNumber& a, const StructBigNumber& b);
  friend StructBigNumber operator+(StructBigNumber a, const StructBigNumber& b) { return a.Add(b); }
  friend StructBigNumber operator/(const StructBigNumber& a, int32_t n);
  friend StructBigNumber operator*(const StructBigNumber& a, float f);

 private:
  static constexpr StructBigNumber FromCount(int64_t num) {
    return num < 1000 ? StructBigNumber(static_cast<double>(num), 0)
                      : StructBigNumber(static_cast<double>(num / 1000), 1);
  }
  // The fields as given, not balanced.
  static constexpr StructBigNumber Raw(double num, int32_t units) {
    StructBigNumber s;
    s.number = num;
    s.units = units;
    return s;
  }
};

}  // namespace game
