#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/sdl/TextMarkup.h"

namespace backend {

// Breaks styled runs into lines no wider than a limit: at spaces, between Chinese and Japanese
// characters (keeping closing punctuation on the line before), and inside a word only when the
// word alone is too wide. Line feeds always break.
class TextLayout {
 public:
  // Width in pixels of a piece of text in the given weight.
  using Measure = std::function<int(const std::string& text, bool bold)>;
  struct Span {
    std::string text;
    std::optional<Rgba> color;
    bool bold = false;
    int x = 0;  // from the line's left edge
    int width = 0;
  };
  struct Line {
    std::vector<Span> spans;
    int width = 0;  // without trailing spaces
  };

  // maxWidth <= 0: no wrapping. With `keepWords` lines break only at spaces and line feeds:
  // a word or a Chinese or Japanese phrase stays whole even when wider than the line.
  static std::vector<Line> Break(const std::vector<TextMarkup::Run>& runs, int maxWidth, const Measure& measure,
                                 bool keepWords = false);
  // True for code points that may break on either side (CJK ideographs, kana, fullwidth forms).
  static bool IsWide(char32_t cp);
  // Decodes one UTF-8 sequence at `i`, moving `i` past it; bad bytes read as U+FFFD.
  static char32_t NextCodePoint(std::string_view s, size_t& i);
  static bool ContainsWide(std::string_view s);
};

}  // namespace backend
