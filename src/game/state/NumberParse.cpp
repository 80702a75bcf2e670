#include "game/state/NumberParse.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace game {

namespace {

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
  std::string_view s = Trim(text);
  // from_chars refuses "+", the saved texts may carry one; "+-1" must still fail.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // "inf" and "nan" parse, but no amount or factor of the game may be one.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<int32_t> NumberParse::Int(std::string_view text) { return Parse<int32_t>(text); }
std::optional<int64_t> NumberParse::Long(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> NumberParse::Float(std::string_view text) { return Parse<float>(text); }
std::optional<double> NumberParse::Double(std::string_view text) { return Parse<double>(text); }

}  // namespace game
