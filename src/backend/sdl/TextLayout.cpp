#include "backend/sdl/TextLayout.h"

#include <algorithm>

namespace backend {

char32_t TextLayout::NextCodePoint(std::string_view s, size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = len == 1 ? c : c & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    const auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (d & 0x3F);
  }
  i += len;
  return cp;
}

bool TextLayout::IsWide(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FA1F);
}

bool TextLayout::ContainsWide(std::string_view s) {
  for (size_t i = 0; i < s.size();)
    if (IsWide(NextCodePoint(s, i))) return true;
  return false;
}

namespace {
// Closing marks that must not start a line.
bool IsClosing(char32_t cp) {
  constexpr std::u32string_view kClosing = U"，。、！？；：）》」』】〉,.!?;:)%";
  return kClosing.find(cp) != std::u32string_view::npos;
}

struct Token {
  std::string text;
  size_t run;
  bool space = false;   // a run of spaces
  bool newline = false;
};

std::vector<Token> Tokenise(const std::vector<TextMarkup::Run>& runs) {
  std::vector<Token> out;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    for (size_t i = 0; i < s.size();) {
      const size_t start = i;
      const char32_t cp = TextLayout::NextCodePoint(s, i);
      const std::string piece = s.substr(start, i - start);
      const bool sameRun = !out.empty() && out.back().run == r && !out.back().newline;
      if (cp == '\n') {
        out.push_back({"", r, false, true});
      } else if (cp == ' ' || cp == '\t') {
        if (sameRun && out.back().space) out.back().text += ' ';
        else out.push_back({" ", r, true});
      } else if (TextLayout::IsWide(cp) || (IsClosing(cp) && sameRun && !out.back().space)) {
        // Wide characters stand alone; closing marks cling to what they close.
        if (IsClosing(cp) && sameRun && !out.back().space) out.back().text += piece;
        else out.push_back({piece, r});
      } else if (sameRun && !out.back().space && !TextLayout::ContainsWide(out.back().text)) {
        out.back().text += piece;
      } else {
        out.push_back({piece, r});
      }
    }
  }
  return out;
}
}  // namespace

std::vector<TextLayout::Line> TextLayout::Break(const std::vector<TextMarkup::Run>& runs, int maxWidth,
                                                const Measure& measure) {
  // Lines as lists of (run, text) pieces first; spans and widths once the breaks are known.
  std::vector<std::vector<std::pair<size_t, std::string>>> pieces(1);
  int lineWidth = 0;
  auto width = [&](const Token& t) { return measure(t.text, runs[t.run].bold); };
  auto newLine = [&] {
    pieces.emplace_back();
    lineWidth = 0;
  };
  for (const Token& t : Tokenise(runs)) {
    if (t.newline) {
      newLine();
      continue;
    }
    const int w = width(t);
    if (t.space) {
      if (!pieces.back().empty()) {
        pieces.back().emplace_back(t.run, t.text);
        lineWidth += w;
      }
      continue;
    }
    if (maxWidth > 0 && lineWidth > 0 && lineWidth + w > maxWidth) {
      // Trailing spaces go with the break.
      while (!pieces.back().empty() && pieces.back().back().second.find_first_not_of(' ') == std::string::npos)
        pieces.back().pop_back();
      newLine();
    }
    if (maxWidth > 0 && w > maxWidth) {
      // A word wider than the line: as many characters per line as fit.
      std::string part;
      for (size_t i = 0; i < t.text.size();) {
        const size_t start = i;
        NextCodePoint(t.text, i);
        std::string next = part + t.text.substr(start, i - start);
        if (!part.empty() && lineWidth + measure(next, runs[t.run].bold) > maxWidth) {
          pieces.back().emplace_back(t.run, part);
          newLine();
          next = t.text.substr(start, i - start);
        }
        part = std::move(next);
      }
      pieces.back().emplace_back(t.run, part);
      lineWidth += measure(part, runs[t.run].bold);
      continue;
    }
    pieces.back().emplace_back(t.run, t.text);
    lineWidth += w;
  }

  std::vector<Line> lines;
  for (auto& ps : pieces) {
    while (!ps.empty() && ps.back().second.find_first_not_of(' ') == std::string::npos) ps.pop_back();
    Line line;
    for (auto& [run, text] : ps) {
      if (!line.spans.empty() && line.spans.back().color == runs[run].color && line.spans.back().bold == runs[run].bold)
        line.spans.back().text += text;
      else
        line.spans.push_back({text, runs[run].color, runs[run].bold});
    }
    int x = 0;
    for (Span& s : line.spans) {
      s.x = x;
      s.width = measure(s.text, s.bold);
      x += s.width;
    }
    line.width = x;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace backend
