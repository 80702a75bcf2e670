#include "game/state/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

namespace {
constexpr int kSignificantDigits = 15;
}  // namespace

// Works on decimal digits instead of the binary value: takes 15 digits, rounds them in place, then
// writes sign, whole part and decimals. Format(1234.565, 0, 2) has point 4 and keep 6; the digit
// at index 6 is 5, so 123456 becomes 123457 and the text is "1,234.57".
std::string NumberText::Format(double value, int minDecimals, int maxDecimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  maxDecimals = std::max(maxDecimals, minDecimals);

  // value = 0.D1 D2 ... Dn x 10^point, with 15 correctly rounded digits D.
  char sci[32];
  const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific,
                                 kSignificantDigits - 1);
  char digits[kSignificantDigits + 1];
  int count = 0;
  const char* p = sci;
  for (; p < res.ptr && *p != 'e'; ++p)
    if (*p != '.') digits[count++] = *p;
  int exponent = 0;
  // from_chars takes a minus sign but no plus, so a plus is stepped over.
  if (p < res.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), res.ptr, exponent);
  int point = exponent + 1;

  // Keep the digits down to the last allowed decimal; round half away from zero.
  const int keep = point + maxDecimals;
  if (keep < count) {
    // A negative keep means that even the first digit lies below the rounding place, so nothing
    // rounds up.
    const bool up = keep >= 0 && digits[keep] >= '5';
    count = std::max(keep, 0);
    if (up) {
      int i = count - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {  // 9...9 became 10...0
        // 999.95 with one decimal ends here: 9999 turns to 0000, then 10000 with point 4, giving
        // "1,000".
        std::copy_backward(digits, digits + count, digits + count + 1);
        digits[0] = '1';
        ++count;
        ++point;
      }
    }
  }
  while (count > 0 && digits[count - 1] == '0' && count > point) --count;  // trailing decimal zeros
  const bool zero = std::all_of(digits, digits + count, [](char c) { return c == '0'; });

  // Whole part with group separators, then the decimals.
  std::string out;
  out.reserve(40);
  // A value rounded to zero loses its sign: -0.4 without decimals is "0".
  if (value < 0 && !zero) out.push_back('-');
  const int wholeDigits = std::max(point, 1);
  for (int i = 0; i < wholeDigits; ++i) {
    if (i > 0 && (wholeDigits - i) % 3 == 0) out.push_back(',');
    // Negative for values below 0.1, whose whole part is a filled-in 0.
    const int at = i - (wholeDigits - point);  // index into digits
    out.push_back(!zero && at >= 0 && at < count ? digits[at] : '0');
  }
  const int decimals = std::max(zero ? 0 : count - point, minDecimals);
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 0; i < decimals; ++i) {
      const int at = point + i;
      out.push_back(!zero && at >= 0 && at < count ? digits[at] : '0');
    }
  }
  return out;
}

}  // namespace game
