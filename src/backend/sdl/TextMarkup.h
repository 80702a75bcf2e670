#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/sdl/Bitmap.h"

namespace backend {

// The rich-text tags the game's texts carry: <color=#RRGGBB[AA]> or a colour name, <b>, and
// <size=N> / <i>, which are dropped (the text keeps its own size and upright face). Anything
// else that looks like a tag is shown as written.
class TextMarkup {
 public:
  struct Run {
    std::string text;
    std::optional<Rgba> color;  // none: the Text's own colour
    bool bold = false;
  };
  static std::vector<Run> Parse(std::string_view text, bool bold);
  static std::optional<Rgba> ParseColor(std::string_view value);
};

}  // namespace backend
