/*
 * Turns a sprite name into an animal level and paints that level's icon. LevelOf parses the name,
 * and Make looks up the level's look and has Draw build the picture in layers: glyph, shapes,
 * badge. An empty bitmap from Draw, or a missing look, makes Make fall back to the plain disc.
 */
#include "backend/sdl/AnimalIcons.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "backend/sdl/Texture.h"

namespace backend {

namespace {
// A disc in the level's own hue, for machines without the emoji font.
Bitmap Disc(int level) {
  // All coordinates assume a 128-pixel square centred on 64. Level 25 gets (25 - 1) / 10 = 2
  // rings, and level 50 gets 4.
  Bitmap b(AnimalIcons::kSize, AnimalIcons::kSize);
  b.FillCircle(64, 64, 56, {255, 255, 255, 255});
  b.FillCircle(64, 64, 50, {235, 120, 70, 255});
  // Steps of 137 around 360 put neighbouring levels far apart: level 3 gives 411 % 360 = 51. The
  // shift comes before the rings, so it works on the disc alone.
  b.AdjustHsl(static_cast<float>(level * 137 % 360), 1, 1);
  // Rings by tens so that the levels stay apart at a glance.
  for (int i = 0; i < (level - 1) / 10; ++i) b.FillRing(64, 64, 44 - i * 7.0f, 41 - i * 7.0f, {255, 255, 255, 200});
  return b;
}

Rgba ToRgba(const engine::Color& c) {
  // Clamped first because a value outside 0 to 1 would not fit a byte. 0.5 becomes 127.5 and
  // rounds to 128.
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void DrawShapes(Bitmap& out, const std::vector<engine::Shape>& shapes) {
  using K = engine::Shape::Kind;
  // Painted in list order, so later shapes cover earlier ones. A circle, ellipse or capsule with
  // too few values is skipped and the rest are still drawn.
  for (const engine::Shape& s : shapes) {
    const Rgba c = ToRgba(s.color);
    const auto& v = s.v;
    switch (s.kind) {
      case K::Circle:
        if (v.size() >= 3) out.FillCircle(v[0], v[1], v[2], c);
        break;
      case K::Ellipse:
        // The fifth value is optional and defaults to 0.
        if (v.size() >= 4) out.FillEllipse(v[0], v[1], v[2], v[3], v.size() >= 5 ? v[4] : 0.0f, c);
        break;
      case K::Polygon:
        out.FillPolygon(v, c);
        break;
      case K::Capsule:
        if (v.size() >= 5) out.FillCapsule(v[0], v[1], v[2], v[3], v[4], c);
        break;
    }
  }
}

}  // namespace

std::optional<int> AnimalIcons::LevelOf(std::string_view name) {
  constexpr std::string_view kPrefix = "animal/";
  if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  int level = 0;
  auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), level);
  // The whole remainder must be a number in range: "animal/12" gives 12, while "animal/",
  // "animal/7x" and "animal/51" give nothing.
  if (ec != std::errc() || p != name.data() + name.size() || level < 1 || level > kLevels) return std::nullopt;
  return level;
}

SpriteArt AnimalIcons::Make(int level, FontLibrary& fonts) {
  SpriteArt art;
  art.pixelsPerUnit = 1.0f;
  const engine::SpriteLook* look = engine::SpriteLooks::Find("animal/" + std::to_string(level));
  if (look) art.bitmap = Draw(*look, fonts);
  if (art.bitmap.empty()) art.bitmap = Disc(level);
  return art;
}

Bitmap AnimalIcons::Draw(const engine::SpriteLook& look, FontLibrary& fonts) {
  Bitmap out(kSize, kSize);
  Bitmap glyph = look.glyph.empty() ? Bitmap() : fonts.EmojiBitmap(look.glyph);
  // A glyph-only look needs the emoji font; drawn art does not.
  if (glyph.empty() && look.shapes.empty()) return {};
  if (!glyph.empty()) {
    // Neutral settings skip the pixel pass.
    if (look.hue != 0 || look.saturation != 1 || look.lightness != 1) glyph.AdjustHsl(look.hue, look.saturation, look.lightness);
    const Rgba tint = ToRgba(look.tint);
    if (tint != Rgba{255, 255, 255, 255})
      for (int i = 0; i < glyph.width() * glyph.height(); ++i) {
        Rgba& p = glyph.data()[i];
        // Multiplies each channel by the tint: 200 with a tint of 128 gives 25600 / 255 = 100. The
        // glyph's own alpha is kept, so its outline does not change.
        p = {static_cast<uint8_t>(p.r * tint.r / 255), static_cast<uint8_t>(p.g * tint.g / 255),
             static_cast<uint8_t>(p.b * tint.b / 255), p.a};
      }
    // Fit the glyph into the box at the look's size, centred.
    const float box = kSize * look.size;
    // The smaller ratio keeps the proportions. At size 0.75 the box is 96, so a 136 by 128 glyph
    // becomes 96 by 90 and lands at (16, 19).
    const float f = std::min(box / glyph.width(), box / glyph.height());
    // At least one pixel, so a tiny size cannot round to an empty bitmap.
    const int w = std::max(1, static_cast<int>(std::lround(glyph.width() * f)));
    const int h = std::max(1, static_cast<int>(std::lround(glyph.height() * f)));
    out.Composite(glyph.Scaled(w, h), (kSize - w) / 2, (kSize - h) / 2);
  }
  DrawShapes(out, look.shapes);
  // Drawn last to stay on top; zero alpha means no badge. The white disc beneath leaves a rim 3
  // pixels wide.
  if (look.badge.a > 0) {
    out.FillCircle(kSize - 16, 16, 12, {255, 255, 255, 255});
    out.FillCircle(kSize - 16, 16, 9, ToRgba(look.badge));
  }
  return out;
}

}  // namespace backend
