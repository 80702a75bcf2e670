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
// The usual rules of Chinese and Japanese line breaking: closing marks (and the small kana, the
// prolonged sound mark, the middle dot) never start a line, opening marks never end one, and a
// closing mark after a wide character may hang past the line's end rather than take the
// character before it down to a line of its own.
bool IsClosing(char32_t cp) {
  constexpr std::u32string_view kClosing =
      U"，。、！？；：）》」』】〉〕〗〙〛｝］”’…‥・ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々〻ゝゞヽヾ"
      U"，．！？；：｠｣,.!?;:)]}%";
  return kClosing.find(cp) != std::u32string_view::npos;
}
bool IsOpening(char32_t cp) {
  constexpr std::u32string_view kOpening = U"（《「『【〈〔〖〘〚｛［“‘｟｢([{";
  return kOpening.find(cp) != std::u32string_view::npos;
}

struct Token {
  std::string text;
  size_t run;
  bool space = false;   // a run of spaces
  bool newline = false;
  bool hangs = false;   // closing marks after a wide character: may overhang the line
  bool opens = false;   // ends in an opening mark: the next character joins it
  bool joined = false;  // continues the token before it in another run (a colour change mid-word)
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
      const bool afterText = sameRun && !out.back().space;
      // Text right after the text of another run: the same word, in its own colour.
      const bool afterOtherRun = !out.empty() && out.back().run != r && !out.back().newline && !out.back().space &&
                                 cp != ' ' && cp != '\t' && cp != '\n';
      if (afterOtherRun && (out.back().opens || IsClosing(cp) ||
                            (!TextLayout::IsWide(cp) && !TextLayout::ContainsWide(out.back().text)))) {
        Token t{piece, r};
        t.joined = true;
        t.opens = IsOpening(cp);
        t.hangs = IsClosing(cp) && TextLayout::ContainsWide(out.back().text);
        out.push_back(std::move(t));
      } else if (cp == '\n') {
        out.push_back({"", r, false, true});
      } else if (cp == ' ' || cp == '\t') {
        if (sameRun && out.back().space) out.back().text += ' ';
        else out.push_back({" ", r, true});
      } else if (!out.empty() && out.back().opens && !out.back().newline) {
        // An opening mark takes the character it opens along.
        out.back().text += piece;
        out.back().opens = IsOpening(cp);
      } else if (IsClosing(cp) && afterText) {
        if (out.back().hangs || TextLayout::ContainsWide(out.back().text)) {
          // After wide text a closing mark may hang past the line's end; several stay together.
          if (out.back().hangs) out.back().text += piece;
          else out.push_back({piece, r, false, false, true});
        } else {
          out.back().text += piece;  // Latin: it clings to the word it closes
        }
      } else if (IsOpening(cp)) {
        Token t{piece, r};
        t.opens = true;
        if (afterText && !TextLayout::IsWide(cp) && !TextLayout::ContainsWide(out.back().text)) {
          out.back().text += piece;
          out.back().opens = true;
        } else {
          out.push_back(std::move(t));
        }
      } else if (TextLayout::IsWide(cp)) {
        out.push_back({piece, r});  // wide characters stand alone
      } else if (afterText && !out.back().hangs && !TextLayout::ContainsWide(out.back().text)) {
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
                                                const Measure& measure, bool keepWords) {
  // Lines as lists of (run, text) pieces first; spans and widths once the breaks are known.
  std::vector<std::vector<std::pair<size_t, std::string>>> pieces(1);
  int lineWidth = 0;
  auto width = [&](const Token& t) { return measure(t.text, runs[t.run].bold); };
  std::vector<bool> wrapped(1, false);  // the line began where the one before ran out of room
  auto newLine = [&](bool wrap = true) {
    pieces.emplace_back();
    wrapped.push_back(wrap);
    lineWidth = 0;
  };
  std::vector<Token> tokens = Tokenise(runs);
  // Whole words: whatever follows text without a space belongs to it.
  if (keepWords)
    for (size_t k = 1; k < tokens.size(); ++k)
      if (!tokens[k].space && !tokens[k].newline && !tokens[k - 1].space && !tokens[k - 1].newline) tokens[k].joined = true;
  for (size_t k = 0; k < tokens.size(); ++k) {
    const Token& t = tokens[k];
    if (t.newline) {
      newLine(false);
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
    if ((t.hangs || t.joined) && lineWidth > 0) {
      // Never starts a line: it stays, in the margin if it must.
      pieces.back().emplace_back(t.run, t.text);
      lineWidth += w;
      continue;
    }
    // A word whose colour changes inside it breaks as one.
    int whole = w;
    for (size_t j = k + 1; j < tokens.size() && tokens[j].joined; ++j) whole += width(tokens[j]);
    if (maxWidth > 0 && lineWidth > 0 && lineWidth + whole > maxWidth) {
      // Trailing spaces go with the break.
      while (!pieces.back().empty() && pieces.back().back().second.find_first_not_of(' ') == std::string::npos)
        pieces.back().pop_back();
      newLine();
    }
    if (maxWidth > 0 && w > maxWidth && !keepWords) {
      // A word wider than the line: as many characters per line as fit; a path or a file name
      // breaks after its last separator that fits, while that fills at least half the line.
      std::string part;
      for (size_t i = 0; i < t.text.size();) {
        const size_t start = i;
        NextCodePoint(t.text, i);
        std::string next = part + t.text.substr(start, i - start);
        if (!part.empty() && lineWidth + measure(next, runs[t.run].bold) > maxWidth) {
          std::string carry;
          const size_t cut = part.find_last_of("/\\-_.");
          if (cut != std::string::npos && cut + 1 < part.size() &&
              2 * measure(part.substr(0, cut + 1), runs[t.run].bold) >= maxWidth - lineWidth) {
            carry = part.substr(cut + 1);
            part.resize(cut + 1);
          }
          pieces.back().emplace_back(t.run, part);
          newLine();
          next = carry + t.text.substr(start, i - start);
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

  // A paragraph of Chinese or Japanese that would end on one character alone takes the
  // character before it along, when its line keeps at least two.
  auto single = [](const std::string& text) {
    size_t i = 0;
    const char32_t cp = NextCodePoint(text, i);
    return IsWide(cp) && !IsClosing(cp) && i == text.size();
  };
  for (size_t l = 1; l < pieces.size(); ++l) {
    const bool lastOfParagraph = l + 1 == pieces.size() || !wrapped[l + 1];
    auto& prev = pieces[l - 1];
    if (!wrapped[l] || !lastOfParagraph || pieces[l].size() != 1 || !single(pieces[l][0].second) || prev.size() < 3 ||
        !single(prev.back().second))
      continue;
    pieces[l].insert(pieces[l].begin(), prev.back());
    prev.pop_back();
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
