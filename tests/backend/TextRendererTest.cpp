#include <gtest/gtest.h>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/TextRenderer.h"

using backend::TextRenderer;

namespace {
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
  EXPECT_EQ(outlined.bitmap.width(), plain.bitmap.width() + 6);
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
    if (p.a < 200) continue;
    red += p.r > 200 && p.g < 60;
    white += p.r > 200 && p.g > 200;
  }
  EXPECT_GT(red, 50);
  EXPECT_GT(white, 50);
  EXPECT_TRUE(TextRenderer::Render(fonts, "", st, {400, 100}).bitmap.empty());
}
