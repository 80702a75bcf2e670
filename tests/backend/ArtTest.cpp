/*
 * Checks the pictures that the backend draws from code, the lookup that serves them by name, and
 * the mapping between canvas units and window pixels. Animal icons depend on the look table in
 * engine::SpriteLooks, which is shared by the whole process: one test loads it and another clears
 * it. Each of those tests therefore sets the table up itself instead of relying on the order in
 * which they run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "backend/sdl/AnimalIcons.h"
#include "backend/sdl/Letterbox.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SpriteLibrary.h"
#include "engine/Log.h"
#include "backend/sdl/UiArt.h"
#include "engine/Resources.h"
#include "engine/SpriteLooks.h"
#include "game/presentation/AnimalLooks.h"

using backend::AnimalIcons;

TEST(AnimalIcons, SpriteNamesMapToLevels) {
  EXPECT_EQ(AnimalIcons::LevelOf("animal/1"), 1);
  EXPECT_EQ(AnimalIcons::LevelOf("animal/50"), 50);
  // The list holds the neighbours just outside 1 to 50, a missing number, trailing text, a sign
  // and wrong prefixes.
  for (const char* bad : {"animal/0", "animal/51", "animal/", "animal/3x", "animals/3", "ui/coin", "animal/-1"})
    EXPECT_FALSE(AnimalIcons::LevelOf(bad).has_value()) << bad;
}

// The shipped look table, as the main scene registers it.
void LoadShippedLooks() {
  engine::Resources::SetAssetsDir(TINYARK_ASSETS_DIR);
  // ASSERT_EQ returns from the enclosing function, so this helper has to be void, and a failure
  // here leaves the helper but not the test that called it.
  ASSERT_EQ(game::AnimalLooks::Load(), AnimalIcons::kLevels);
}

TEST(AnimalIcons, EveryLevelHasAnIconOfItsOwnUnlikeAnyOther) {
  LoadShippedLooks();
  backend::FontLibrary fonts;
  std::vector<backend::Bitmap> icons;
  for (int level = 1; level <= AnimalIcons::kLevels; ++level) {
    backend::SpriteArt art = AnimalIcons::Make(level, fonts);
    ASSERT_EQ(art.bitmap.width(), AnimalIcons::kSize);
    int ink = 0;
    // Only pixels more than half opaque count as ink, so a faint haze does not pass for a drawing.
    for (int i = 0; i < art.bitmap.width() * art.bitmap.height(); ++i) ink += art.bitmap.data()[i].a > 128;
    EXPECT_GT(ink, 1000) << "level " << level << " is (nearly) empty";
    icons.push_back(std::move(art.bitmap));
  }
  // Mean colour distance of each pair over the pixels either of them covers.
  for (int a = 0; a < AnimalIcons::kLevels; ++a)
    for (int b = a + 1; b < AnimalIcons::kLevels; ++b) {
      // Each pixel adds the average difference of its four channels: opaque pure red against
      // opaque pure green gives (255 + 255 + 0 + 0) / 4 = 127.5.
      double sum = 0;
      int n = 0;
      for (int i = 0; i < AnimalIcons::kSize * AnimalIcons::kSize; ++i) {
        const backend::Rgba p = icons[a].data()[i], q = icons[b].data()[i];
        // Pixels nearly clear in both icons are left out; otherwise the shared empty border would
        // pull every mean towards 0.
        if (p.a < 64 && q.a < 64) continue;
        ++n;
        sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a)) / 4.0;
      }
      // With no covered pixel at all the distance counts as 0 and the pair fails.
      EXPECT_GT(n ? sum / n : 0, 20.0) << "levels " << a + 1 << " and " << b + 1 << " look alike";
    }
}

TEST(AnimalIcons, WithoutALookALevelIsADiscOfItsOwnHue) {
  // Looks loaded by an earlier test in the same process would otherwise still be used.
  engine::SpriteLooks::Clear();
  backend::FontLibrary fonts;
  const backend::Bitmap one = AnimalIcons::Make(1, fonts).bitmap, two = AnimalIcons::Make(2, fonts).bitmap;
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(one.At(64, 64).a, 255);
  EXPECT_NE(one.At(64, 64), two.At(64, 64));
}

TEST(UiArt, EveryNamedSpriteIsDrawn) {
  backend::FontLibrary fonts;
  for (const std::string& name : backend::UiArt::Names()) {
    auto art = backend::UiArt::Make(name, fonts);
    ASSERT_TRUE(art.has_value()) << name;
    EXPECT_FALSE(art->bitmap.empty()) << name;
    EXPECT_GT(art->pixelsPerUnit, 0.0f) << name;
  }
  for (const char* needed : {"ui/coin", "ui/diamond", "ui/pathcoin", "ui/planet1", "ui/planet4", "ui/button", "ui/panel"})
    EXPECT_TRUE(backend::UiArt::Make(needed, fonts).has_value()) << needed;
  EXPECT_FALSE(backend::UiArt::Make("ui/nothing", fonts).has_value());
}

TEST(Letterbox, FitsTheCanvasAndConvertsBothWays) {
  struct Case {
    int w, h;
    glm::vec2 origin;
    float scale;
  };
  // The smaller of w / 720 and h / 1280 is the scale, and the spare space is split evenly.
  // 1000x1280 gives scale 1 and (1000 - 720) / 2 = 140 on the left; 720x1600 gives (1600 - 1280) /
  // 2 = 160 at the top.
  const Case cases[] = {{720, 1280, {0, 0}, 1.0f}, {450, 800, {0, 0}, 0.625f}, {1000, 1280, {140, 0}, 1.0f},
                        {720, 1600, {0, 160}, 1.0f}};
  for (const Case& c : cases) {
    backend::Letterbox box(c.w, c.h);
    EXPECT_EQ(box.origin(), c.origin) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(box.scale(), c.scale);
    // The canvas' top left corner and centre.
    EXPECT_EQ(box.ToPixel({-360, 640}), c.origin);
    const glm::vec2 centre = box.ToPixel({0, 0});
    EXPECT_NEAR(centre.x, c.w * 0.5f, 0.51f);
    EXPECT_NEAR(box.ToUI(centre).y, 0.0f, 1.0f);
    const glm::vec2 back = box.ToUI(box.ToPixel({123, -45}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, -45, 1e-3);
  }
  backend::Letterbox degenerate(0, 0);  // a minimised window
  EXPECT_GT(degenerate.scale(), 0.0f);
}

TEST(SpriteLibrary, KnownNamesResolveAndOthersStayEmpty) {
  engine::SetLogToStderr(false);
  auto r = backend::SdlRenderer::CreateOffscreen(64, 64);
  ASSERT_NE(r, nullptr);
  backend::SpriteLibrary sprites(r->renderer(), r->fonts());
  const backend::Sprite* button = sprites.Get("ui/button_green");
  ASSERT_NE(button, nullptr);
  EXPECT_GT(button->border.x, 0.0f);  // nine-sliced
  EXPECT_GT(button->size.x, 0.0f);
  ASSERT_NE(sprites.Get("animal/7"), nullptr);
  EXPECT_EQ(sprites.Get("animal/7"), sprites.Get("animal/7"));  // made once
  for (const char* bad : {"ui/nothing", "../../etc/passwd", "/etc/passwd", "", "animal/99"})
    EXPECT_EQ(sprites.Get(bad), nullptr) << bad;
}
