#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace game {

struct StructBigNumber;

// An amount of money: a mantissa and a count of thousands steps, value = number x 1000^units.
// Instances are shared by reference and changed in place; a caller that needs the old value
// copies it first.
//
// Two forms: balanced (number below 1000) and working (number raised by 1000 per step while
// it is below 1000 and units is 2 or more; units never goes below 1 that way). Operations that
// take a `BigNumber&` operand put the caller's object into working form (its value stays);
// a const or temporary operand is worked on as a copy.
class BigNumber {
 public:
  double number = 0;
  int32_t units = 1;

  // (1, 0) and (-1, 0).
  static const BigNumber One;
  static const BigNumber MinusOne;

  // (0, 1).
  constexpr BigNumber() = default;
  // (num, units), balanced.
  constexpr BigNumber(double num, int32_t steps) : number(num), units(steps) { BalanceUnits(); }
  // A count: up to 999 it is (num, 1); above, (num / 1000 truncated, 2) balanced; the
  // remainder below 1000 is dropped.
  template <std::integral T>
  constexpr explicit BigNumber(T num) : BigNumber(FromCount(static_cast<int64_t>(num))) {}

  BigNumber& SetNumber(double num);                   // (num, 1), balanced
  BigNumber& SetNumber(double num, int32_t unit);     // (num, unit), balanced
  BigNumber& SetNumber(const BigNumber& num);         // copy, balanced
  // number = num's mantissa truncated to a 32-bit integer, units = num's units; not balanced.
  BigNumber& SetIntegerNumber(const BigNumber& num);

  // Adds an amount; the operand is not changed. Ends balanced.
  BigNumber& Add(const BigNumber& addNumber);
  // Adds an amount given at the units-0 scale. Ends balanced.
  BigNumber& Add(double num);
  // Subtracts; below zero gives (0, 0). A subtrahend more steps up than the receiver logs
  // "Minus Error" and changes nothing; one more than 5 steps down is negligible. Ends in
  // working form.
  BigNumber& Minus(BigNumber& minusNumber);
  BigNumber& Minus(const BigNumber& minusNumber);

  // Greater than or equal, with a tolerance of 0.01 in the working form.
  bool IsBiggerThan(BigNumber& other);
  bool IsBiggerThan(const BigNumber& other);
  // Strictly greater.
  bool IsBiggerAndNotEquals(BigNumber& other);
  bool IsBiggerAndNotEquals(const BigNumber& other);
  // Same units and same mantissa truncated to 32 bits, in the forms as they are.
  bool Equals(const BigNumber& value) const;

  // Balanced form: number below 1000.
  constexpr void BalanceUnits() {
    while (number >= 1000.0 && number <= std::numeric_limits<double>::max()) {
      number /= 1000.0;
      ++units;
    }
  }
  // Working form.
  void FixNumber();
  // Like BalanceUnits, but exactly 1000 stays.
  void FixNumberLowerThan1000();

  // The short text: a whole number at units 0, else a cut mantissa and the unit suffix.
  // The non-const form balances the receiver in place first.
  std::string ToString();
  std::string ToString() const;
  // The suffix of `units`: empty below 1 or past the end of the unit table.
  const std::string& GetUnit() const;
  // The mantissa cut: 4 characters of a text with "." whose value is below 100, else 3.
  static std::string GetSpecialString(std::string_view str);
  // Fixed decimals: "#,0.00" below 10, "#,0.0" below 100, else "#,0"; no balancing.
  std::string GetInternationalizationNum() const;
  // GetInternationalizationNum, then the suffix when units >= 1.
  std::string ToInternationalizationString() const;

  // The saved mantissa text: the shortest form that reads back (NumberParse::Double) to the
  // same double.
  static std::string MantissaToText(double number);

 private:
  friend struct StructBigNumber;

  static constexpr BigNumber FromCount(int64_t num) {
    return num <= 999 ? BigNumber(static_cast<double>(num), 1)
                      : BigNumber(static_cast<double>(num / 1000), 2);
  }

  // Arithmetic on (mantissa, steps) pairs shared with StructBigNumber.
  static double StepFactor(int32_t steps);  // 0.001^steps
  static int32_t TruncateToInt32(double v);
  static void AddAligned(double& number, int32_t& units, double addNumber, int32_t addUnits);
  // number -= m x 0.001^d for 0 <= d <= 5 where d = units - mUnits; d < 0 logs "Minus Error".
  static void SubtractAligned(double& number, int32_t units, double m, int32_t mUnits);
  static bool AtLeast(double number, int32_t units, double other, int32_t otherUnits);
  static bool Above(double number, int32_t units, double other, int32_t otherUnits);
  static std::string ShortText(double number, int32_t units, const std::string& suffix);
};

}  // namespace game
