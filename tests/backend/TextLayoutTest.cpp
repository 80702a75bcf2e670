#include <gtest/gtest.h>

#include "backend/sdl/TextLayout.h"
#include "backend/sdl/TextMarkup.h"

using backend::TextLayout;
using backend::TextMarkup;

namespace {
// Every code point is 10 pixels wide, so that widths are easy to reason about.
int Measure(const std::string& s, bool) {
  int n = 0;
  for (size_t i = 0; i < s.size();) {
    TextLayout::NextCodePoint(s, i);
    ++n;
  }
  return n * 10;
}

std::vector<std::string> Lines(const std::string& text, int width) {
  std::vector<std::string> out;
  for (auto& l : TextLayout::Break(TextMarkup::Parse(text, false), width, Measure)) {
    std::string s;
    for (auto& sp : l.spans) s += sp.text;
    out.push_back(s);
  }
  return out;
}
}  // namespace

TEST(TextLayout, BreaksLines) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"merge two animals", 0, {"merge two animals"}},             // no limit
      {"merge two animals", 100, {"merge two", "animals"}},        // at the last space that fits
      {"a\nb", 100, {"a", "b"}},                                   // line feeds always break
      {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},              // a word wider than the line
      {"/data/tinyark-save.txt", 100, {"/data/", "tinyark-", "save.txt"}},  // a path, at its separators
      {"合成动物吧", 30, {"合成动", "物吧"}},                      // between Chinese characters
      // Closing marks never start a line: they hang past the end instead of taking the last
      // character down with them ("流。" alone on a line).
      {"合成动物。好", 40, {"合成动物。", "好"}},
      {"漂流。它醒来", 20, {"漂流。", "它醒", "来"}},
      // A paragraph does not end on one character alone while its last line can spare one.
      {"点一下再合成", 50, {"点一下再", "合成"}},
      {"点一下再合成\n好", 50, {"点一下再", "合成", "好"}},
      {"你好！」他说", 20, {"你好！」", "他说"}},
      {"成长、合成", 20, {"成长、", "合成"}},
      // Opening marks never end a line.
      {"他说「你好」", 30, {"他说", "「你好」"}},
      {"点（合成）", 20, {"点", "（合", "成）"}},
      // Japanese small kana and the long mark stay with the character before them.
      {"ゲーム", 10, {"ゲー", "ム"}},
      {"word, next", 50, {"word,", "next"}},
      {"coins  ", 100, {"coins"}},                                 // trailing spaces dropped
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " at " << c.width;
}

TEST(TextLayout, MeasuresSpansAndLineWidths) {
  auto lines = TextLayout::Break(TextMarkup::Parse("ab<color=#ff0000>cd</color>", false), 0, Measure);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].spans.size(), 2u);
  EXPECT_EQ(lines[0].spans[1].x, 20);
  EXPECT_EQ(lines[0].width, 40);
  ASSERT_TRUE(lines[0].spans[1].color.has_value());
  EXPECT_EQ(lines[0].spans[1].color->r, 255);
}

// A colour that starts or ends inside a word (after an opening bracket, before a closing one)
// starts and ends exactly where its tag stands, and the word still breaks as one.
TEST(TextLayout, ColourChangesInsideAWordKeepTheirPlace) {
  struct Case {
    std::string text;
    std::vector<std::string> spans;  // the coloured span is the second
  };
  const Case cases[] = {
      {"(<color=#ff0000>income +25%</color>)", {"(", "income +25%", ")"}},
      {"（<color=#ff0000>收益+25%</color>）", {"（", "收益+25%", "）"}},
      {"x<color=#ff0000>yz</color>w", {"x", "yz", "w"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto lines = TextLayout::Break(TextMarkup::Parse(c.text, false), 0, Measure);
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> spans;
    for (const auto& s : lines[0].spans) spans.push_back(s.text);
    EXPECT_EQ(spans, c.spans);
    ASSERT_EQ(lines[0].spans.size(), 3u);
    EXPECT_FALSE(lines[0].spans[0].color.has_value());
    EXPECT_TRUE(lines[0].spans[1].color.has_value());
  }
  EXPECT_EQ(Lines("ab (<color=#ff0000>cd</color>)", 40), (std::vector<std::string>{"ab", "(cd)"}))
      << "the bracket goes down with its word";
}

TEST(TextLayout, DecodesBadUtf8AsReplacement) {
  const std::string bad = "a\xff\xe4\xb8";
  size_t i = 0;
  EXPECT_EQ(TextLayout::NextCodePoint(bad, i), U'a');
  EXPECT_EQ(TextLayout::NextCodePoint(bad, i), 0xFFFDu);
  EXPECT_EQ(TextLayout::NextCodePoint(bad, i), 0xFFFDu);  // cut short
  EXPECT_LE(i, bad.size());
}

TEST(TextMarkup, ParsesColourAndBoldAndKeepsUnknownTags) {
  auto runs = TextMarkup::Parse("<b>x</b><color=red>y</color><size=30>z</size><wave>w", false);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_TRUE(runs[0].bold);
  EXPECT_EQ(runs[0].text, "x");
  EXPECT_EQ(runs[1].color, (backend::Rgba{255, 0, 0, 255}));
  EXPECT_EQ(runs[2].text, "z<wave>w");
  EXPECT_FALSE(TextMarkup::ParseColor("#12345").has_value());
  EXPECT_FALSE(TextMarkup::ParseColor("#zz0000").has_value());
  EXPECT_EQ(TextMarkup::ParseColor("#11223380"), (backend::Rgba{0x11, 0x22, 0x33, 0x80}));
  // A colour tag that does not parse is shown as written.
  EXPECT_EQ(TextMarkup::Parse("<color=nope>a", false)[0].text, "<color=nope>a");
}
