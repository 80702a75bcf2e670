#pragma once
#include <string>

namespace game {

// Number texts in the invariant culture: "," groups thousands and "." is the decimal point.
// Rounding works like the .NET custom patterns the money texts were designed with: the value is
// first taken to 15 significant digits, then rounded half away from zero at the last decimal.
class NumberText {
 public:
  // The pattern "#,0." followed by minDecimals "0" and (maxDecimals - minDecimals) "#":
  // Format(v, 0, 0) is "#,0", Format(v, 0, 3) is "#,0.###", Format(v, 2, 2) is "#,0.00".
  static std::string Format(double value, int minDecimals, int maxDecimals);
};

}  // namespace game
