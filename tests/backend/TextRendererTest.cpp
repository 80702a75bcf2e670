/*
 * Renders short strings and judges the bitmaps by their size and by counting pixels of a given
 * colour, so no stored picture is needed. Each test builds its own font library and style, and two
 * of them render the same text twice with one setting changed, so that the difference comes from
 * that setting.
 */
#include <gtest/gtest.h>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/TextRenderer.h"

using backend::TextRenderer;

namespace {
// An alpha above 100 counts as ink, which leaves the faint edges of smoothed glyphs out.
int Ink(const backend::Bitmap& b) {
  int n = 0;
  for (int i = 0; i < b.width() * b.height(); ++i) n += b.data()[i].a > 100;
  return n;
}
}  // namespace

TEST(TextRenderer, BestFitShrinksUntilTheTextFits) {
  backend::FontLibrary fonts;
  TextRenderer::Style st;
  st.pixels = 80;
  st.bestFit = true;
  const auto block = TextRenderer::Render(fonts, "a rather long line of text", st, {300, 100});
  ASSERT_FALSE(block.bitmap.empty());
  EXPECT_LT(block.fitPixels, 80);
  EXPECT_LE(block.bitmap.height(), 100);
  EXPECT_LE(block.bitmap.width(), 300);
  // Without best fit the same text must overflow the same box, which shows that shrinking made the
  // first block fit.
  st.bestFit = false;
  EXPECT_GT(TextRenderer::Render(fonts, "a rather long line of text", st, {300, 100}).bitmap.height(), 100);
}

TEST(TextRenderer, OutlineWidensTheBlockAndAddsInk) {
  backend::FontLibrary fonts;
  TextRenderer::Style st;
  st.pixels = 40;
  const auto plain = TextRenderer::Render(fonts, "12.5K", st, {400, 100});
  st.outline = {0, 0, 0, 255};
  st.outlinePixels = 3;
  const auto outlined = TextRenderer::Render(fonts, "12.5K", st, {400, 100});
  // Three pixels of outline on the left and three on the right make 6.
  EXPECT_EQ(outlined.bitmap.width(), plain.bitmap.width() + 6);
  // Multiplying before dividing keeps the integer rounding below one pixel; 5 / 4 on its own would
  // be 1.
  EXPECT_GT(Ink(outlined.bitmap), Ink(plain.bitmap) * 5 / 4);
}

TEST(TextRenderer, MarkupColoursItsPart) {
  backend::FontLibrary fonts;
  TextRenderer::Style st;
  st.pixels = 40;
  st.color = {255, 255, 255, 255};
  const auto block = TextRenderer::Render(fonts, "<color=#ff0000>AA</color>AA", st, {400, 100});
  ASSERT_FALSE(block.bitmap.empty());
  int red = 0, white = 0;
  for (int i = 0; i < block.bitmap.width() * block.bitmap.height(); ++i) {
    const backend::Rgba p = block.bitmap.data()[i];
    // Half-transparent edge pixels are left out of both counts.
    if (p.a < 200) continue;
    // White has full red as well, so green decides between the two.
    red += p.r > 200 && p.g < 60;
    white += p.r > 200 && p.g > 200;
  }
  EXPECT_GT(red, 50);
  EXPECT_GT(white, 50);
  EXPECT_TRUE(TextRenderer::Render(fonts, "", st, {400, 100}).bitmap.empty());
}

TEST(TextRenderer, ShadowFallsBelowAndRightOfTheGlyphs) {
  backend::FontLibrary fonts;
  TextRenderer::Style st;
  st.pixels = 40;
  st.color = {255, 255, 255, 255};
  st.shadow = {0, 0, 255, 255};
  st.shadowPixels = {4, 4};
  const auto block = TextRenderer::Render(fonts, "I", st, {400, 100});
  ASSERT_FALSE(block.bitmap.empty());
  // The blue shadow's ink starts further right and lower than the white glyph's.
  int whiteX = 1 << 20, blueX = 1 << 20, whiteY = 1 << 20, blueY = 1 << 20;
  for (int y = 0; y < block.bitmap.height(); ++y)
    for (int x = 0; x < block.bitmap.width(); ++x) {
      const backend::Rgba p = block.bitmap.At(x, y);
      if (p.a < 200) continue;
      // White and the blue shadow both have high blue, so red tells them apart; shades in between
      // count for neither.
      if (p.r > 200 && p.b > 200) whiteX = std::min(whiteX, x), whiteY = std::min(whiteY, y);
      if (p.r < 60 && p.b > 200) blueX = std::min(blueX, x), blueY = std::min(blueY, y);
    }
  // The shadow is the glyph moved by shadowPixels. A colour that was never found keeps its start
  // value of 1 << 20 and fails here too.
  EXPECT_EQ(blueX - whiteX, 4);
  EXPECT_EQ(blueY - whiteY, 4);
}
