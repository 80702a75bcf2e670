/*
 * Looks up texts by key and fills their numbered places in a single pass, without reading inserted
 * arguments again.
 */
#include "game/presentation/StringExtensions.h"

#include <charconv>
#include <vector>

#include "game/presentation/Localization.h"

namespace game {

std::string StringExtensions::Localize(const std::string& key) { return Localization::GetTextValue(key); }

std::string StringExtensions::Format(std::string_view format, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces are handled before places, so "{{0}}" comes out as "{0}" and takes no
    // argument.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      const size_t close = format.find('}', i + 1);
      size_t index = 0;
      const char* first = format.data() + i + 1;
      const char* last = close == std::string_view::npos ? first : format.data() + close;
      auto [end, ec] = std::from_chars(first, last, index);
      // The number must fill the whole space between the braces. "{1}" with two arguments gives
      // the second, while "{}", "{x}" and "{2}" fail here and are copied character by character.
      if (close != std::string_view::npos && ec == std::errc() && end == last && last != first && index < values.size()) {
        out += values[index];
        i = close;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace game
