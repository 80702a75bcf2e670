#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// Tolerant reading of numbers from saved entries and table fields: surrounding white space and a
// leading "+" are accepted, anything else that is not a whole, finite number gives nothing.
// Callers substitute their own default, so bad data never stops the game.
class NumberParse {
 public:
  static std::optional<int32_t> Int(std::string_view text);
  static std::optional<int64_t> Long(std::string_view text);
  static std::optional<float> Float(std::string_view text);
  static std::optional<double> Double(std::string_view text);
};

}  // namespace game
