/*
 * Checks the twirl effect at both ends: TwirlPass turning a bitmap, and TwirlScripts publishing
 * its settings in the shared ScreenEffects::twirl. The bitmap tests hand their twirl straight to
 * Apply and leave the shared value alone. The script test ends with OnDisable, which empties it
 * again, so no twirl stays behind for later tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "backend/sdl/TwirlPass.h"
#include "engine/ScreenEffects.h"
#include "game/presentation/effects/TwirlScripts.h"

namespace {

using Twirl = engine::ScreenEffects::Twirl;

// Left half red, right half blue, one green pixel at the top left.
backend::Bitmap Halves(int w, int h) {
  backend::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.At(x, y) = x < w / 2 ? backend::Rgba{255, 0, 0, 255} : backend::Rgba{0, 0, 255, 255};
  // The green corner lies outside the radii used here, so it shows whether the rim stays put.
  b.At(0, 0) = {0, 255, 0, 255};
  return b;
}

// glm fills a mat2 column by column, so the first column is where (1, 0) lands: at 90 degrees that
// is (0, 1). Centre and radius are fractions of the frame.
Twirl Turned(float degrees, float radius) {
  const float a = glm::radians(degrees);
  Twirl t;
  t.rotation = glm::mat2(std::cos(a), std::sin(a), -std::sin(a), std::cos(a));
  t.centerRadius = {0.5f, 0.5f, radius, radius};
  return t;
}

TEST(TwirlPassTest, NoTurnLeavesTheFrameAsItWas) {
  const backend::Bitmap src = Halves(40, 40);
  const backend::Bitmap out = backend::TwirlPass::Apply(src, Turned(0, 0.5f));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(out.At(x, y), src.At(x, y)) << x << "," << y;
}

TEST(TwirlPassTest, AHalfTurnSwapsTheSidesNearTheCentreAndLeavesTheRimAlone) {
  const backend::Bitmap src = Halves(40, 40);
  // A radius of 0.4 reaches 16 of the 40 pixels. Columns 18 and 21 are well within it, while
  // column 39 lies about 19 from the centre.
  const backend::Bitmap out = backend::TwirlPass::Apply(src, Turned(180, 0.4f));
  EXPECT_EQ(out.At(21, 20), (backend::Rgba{255, 0, 0, 255}));  // right of centre shows the left
  EXPECT_EQ(out.At(18, 20), (backend::Rgba{0, 0, 255, 255}));
  EXPECT_EQ(out.At(0, 0), src.At(0, 0));                         // outside the radius
  EXPECT_EQ(out.At(39, 20), src.At(39, 20));
}

TEST(TwirlScriptsTest, TheEffectHoldsTheFrameOnlyWhileEnabled) {
  engine::Node n("twirl");
  auto* t = n.AddComponent<game::TwirlScripts>();
  t->angle = 90;
  // No frame loop runs here, so the test makes the call that publishes the twirl.
  t->LateUpdate();
  ASSERT_TRUE(engine::ScreenEffects::twirl.has_value());
  const glm::vec2 turned = engine::ScreenEffects::twirl->rotation * glm::vec2(1, 0);
  EXPECT_NEAR(turned.x, 0, 1e-5);
  EXPECT_NEAR(turned.y, 1, 1e-5);
  // Only the angle was set, so these are the component's own centre and radius.
  EXPECT_EQ(engine::ScreenEffects::twirl->centerRadius, glm::vec4(0.5f, 0.5f, 0.3f, 0.3f));
  t->OnDisable();
  EXPECT_FALSE(engine::ScreenEffects::twirl.has_value());
}

}  // namespace
