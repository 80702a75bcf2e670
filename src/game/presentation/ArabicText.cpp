/*
 * Prepares text for a renderer that draws characters strictly left to right: FriBidi joins the
 * Arabic letters and puts each line in visual order. Every line is converted from UTF-8 to code
 * points, reordered and converted back, separately from the others. SetText is the entry for a
 * Text component, and with wrapping on it first chooses the line breaks from an estimated letter
 * width.
 */
#include "game/presentation/ArabicText.h"

#include <fribidi.h>

#include <vector>

#include "engine/Node.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Glyphs are measured nowhere in game code; half the font size is the usual advance of an
// Arabic or Latin letter and close enough to choose where lines break.
constexpr float kAdvancePerFontSize = 0.5f;

std::vector<FriBidiChar> Decode(std::string_view utf8) {
  // A code point takes at least one byte, so the byte count is always enough room; the resize then
  // trims to the real length.
  std::vector<FriBidiChar> out(utf8.size() + 1);
  const FriBidiStrIndex n =
      fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(), static_cast<FriBidiStrIndex>(utf8.size()), out.data());
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string Encode(const std::vector<FriBidiChar>& chars) {
  if (chars.empty()) return {};
  // UTF-8 needs at most four bytes per code point, plus one for the terminating zero the
  // conversion writes.
  std::string out(chars.size() * 4 + 1, '\0');
  const FriBidiStrIndex n = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, chars.data(),
                                                       static_cast<FriBidiStrIndex>(chars.size()), out.data());
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string ReshapeLine(std::string_view line) {
  const std::vector<FriBidiChar> logical = Decode(line);
  if (logical.empty()) return std::string(line);
  std::vector<FriBidiChar> visual(logical.size());
  // The first strong letter decides the direction, so an English text stays as it is.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  // The three null arguments are the position maps and embedding levels, which aren't needed here.
  if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(),
                       nullptr, nullptr, nullptr))
    return std::string(line);
  // Shaping can merge lam-alef into one glyph and leaves a zero-width filler behind.
  std::vector<FriBidiChar> shown;
  shown.reserve(visual.size());
  for (FriBidiChar c : visual)
    if (c != 0xFEFF) shown.push_back(c);
  return Encode(shown);
}

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), so a two-byte Arabic letter
// counts once.
size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string ArabicText::Reshape(std::string_view text) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    out += ReshapeLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

std::string ArabicText::ReshapeWrapped(std::string_view text, float width, int fontSize) {
  const float advance = kAdvancePerFontSize * static_cast<float>(fontSize > 0 ? fontSize : 1);
  // Width 200 at font size 20 gives an advance of 10 and 20 characters per line. A width of zero
  // gives 1, which puts each word on its own line.
  const size_t perLine = width > advance ? static_cast<size_t>(width / advance) : 1;
  std::string wrapped;
  size_t start = 0;
  // The `<=` lets a text ending in a newline run one last, empty paragraph.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view paragraph = text.substr(start, end - start);
    std::string line;
    size_t wordStart = 0;
    while (wordStart <= paragraph.size()) {
      size_t wordEnd = paragraph.find(' ', wordStart);
      if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
      const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
      // The 1 is the joining space: with room for 10, two words of 5 need 11 and break. A word
      // longer than the line is kept whole.
      if (!line.empty() && CodePoints(line) + 1 + CodePoints(word) > perLine) {
        wrapped += line + '\n';
        line.clear();
      }
      if (!line.empty()) line += ' ';
      line += word;
      wordStart = wordEnd + 1;
    }
    wrapped += line;
    if (end == text.size()) break;
    wrapped += '\n';
    start = end + 1;
  }
  // Wrapping has to come first, while the words are in reading order; breaking a reordered line
  // would put the end of a right-to-left sentence on top.
  return Reshape(wrapped);
}

void ArabicText::SetText(engine::Text& text, std::string_view content, bool withLineWrapping) {
  if (!withLineWrapping) {
    text.SetText(Reshape(content));
    return;
  }
  const float width = text.node() ? text.node()->Size().x : 0.0f;
  text.SetText(ReshapeWrapped(content, width, text.fontSize));
}

}  // namespace game
