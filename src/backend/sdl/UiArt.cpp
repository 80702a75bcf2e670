/*
 * Builds sprites in code by painting round rectangles, circles, capsules, per-pixel formulas and
 * emoji glyphs into bitmaps. One table, built on first use, maps each "ui/..." name to a maker
 * function. Make looks a name up there and runs its maker, while Names lists the same table's
 * keys, so a new entry shows up in both. The finished sprites are not kept: each Make call paints
 * again, and the font library is passed through for the makers that stamp emoji.
 */
#include "backend/sdl/UiArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>


namespace backend {

namespace {
using Maker = std::function<SpriteArt(FontLibrary&)>;

constexpr Rgba kWhite{255, 255, 255, 255};

// Art stays the same on every run and leaves the game's own random source alone.
struct Lcg {
  // The whole state: the same seed and the same order of calls give the same numbers. Unsigned
  // overflow wraps, which the generator relies on.
  uint32_t s;
  float Range(float a, float b) {
    s = s * 1664525u + 1013904223u;
    // The low 8 bits, the weakest of such a generator, are dropped. The 24 left fit a float
    // exactly, so the fraction runs from 0 up to but not including 1.
    return a + (b - a) * static_cast<float>(s >> 8) / 16777216.0f;
  }
};

// Scales the colour and keeps the alpha. Factors above 1 brighten, so the clamp is needed before
// the cast: 250 * 1.1 = 275 would not fit a byte.
Rgba Shade(Rgba c, float f) {
  auto ch = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Panels are drawn at twice the reference size so that they stay sharp in large windows.
SpriteArt Panel(Rgba fill, Rgba edge, float radius, float edgeWidth) {
  // The size is two borders of radius + 2 and a 4-pixel middle to stretch: radius 32 gives 72 = 34
  // + 4 + 34. The borders must cover the corner curves, or stretching would distort them.
  const int s = static_cast<int>(radius * 2 + 8);
  SpriteArt a{Bitmap(s, s), glm::vec4(radius + 2), 2.0f};
  a.bitmap.FillRoundRect(0, 0, s, s, radius, edge);
  // The inner radius shrinks by the edge width so that both curves share a centre and the edge
  // stays equally thick round the corners. With an edge width of 0 this covers the first shape
  // entirely.
  a.bitmap.FillRoundRect(edgeWidth, edgeWidth, s - 2 * edgeWidth, s - 2 * edgeWidth, radius - edgeWidth, fill);
  return a;
}

// A raised button: a darker lip below the face and a light band on top.
SpriteArt Button(Rgba face) {
  const float r = 36;
  const int w = 96, h = 104;
  // The last border is 46 rather than 38 because the face ends at y = 94 and its lower corners
  // start to curve at 94 - 36 = 58, which is 46 above the bottom. That leaves a 20 by 20 middle to
  // stretch. Changing the lip's height means changing this border too.
  SpriteArt a{Bitmap(w, h), glm::vec4(r + 2, r + 2, r + 2, r + 10), 2.0f};
  a.bitmap.FillRoundRect(0, 8, w, h - 8, r, Shade(face, 0.62f));
  a.bitmap.FillRoundRect(0, 0, w, h - 10, r, face);
  a.bitmap.FillRoundRect(10, 6, w - 20, 26, 13, {255, 255, 255, 70});
  return a;
}

// The scale is tied to the pixel size, so discs of 64, 96 or 128 pixels all stand for the same 128
// reference units; a smaller size just costs less memory and detail.
SpriteArt Disc(int size, Rgba c) {
  SpriteArt a{Bitmap(size, size), glm::vec4(0), size / 128.0f};
  a.bitmap.FillCircle(size * 0.5f, size * 0.5f, size * 0.5f - 1, c);
  return a;
}

// Alpha falls with the square of the distance left to the rim: halfway out it is 255 * 0.25, about
// 63. The corners lie beyond distance 1 and clamp to 0.
SpriteArt Glow() {
  SpriteArt a{Bitmap(128, 128), glm::vec4(0), 1.0f};
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      // The half pixel measures from pixel centres, which keeps the image symmetric about 64, the
      // line between pixels 63 and 64.
      const float d = std::hypot(x + 0.5f - 64, y + 0.5f - 64) / 64;
      const float v = std::clamp(1 - d, 0.0f, 1.0f);
      a.bitmap.At(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * v * v)};
    }
  return a;
}

// Rays turning around the centre, for the light behind rewards and unlocks.
SpriteArt Rays() {
  SpriteArt a{Bitmap(256, 256), glm::vec4(0), 1.0f};
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const float dx = x + 0.5f - 128, dy = y + 0.5f - 128;
      const float d = std::hypot(dx, dy) / 128;
      // The angle in units of one twelfth of a turn, from -6 to 6. Each whole number is the middle
      // of a ray, and since both ends of the range are whole, no seam shows where atan2 jumps.
      // Another ray count must be even for the same reason.
      const float ang = std::atan2(dy, dx) * 12 / (2 * std::numbers::pi_v<float>);
      // Full strength within 0.1 of a ray's middle (3 degrees), fading to nothing at 0.35 (10.5
      // degrees), so dark gaps remain between rays.
      const float ray = std::clamp((0.5f - std::abs(ang - std::round(ang))) * 4 - 0.6f, 0.0f, 1.0f);
      const float v = ray * std::clamp(1 - d, 0.0f, 1.0f);
      a.bitmap.At(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * v)};
    }
  return a;
}

SpriteArt Sparkle() {
  SpriteArt a{Bitmap(64, 64), glm::vec4(0), 1.0f};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Folding both axes with abs gives four identical quarters. The square roots punish leaving
      // an axis: about halfway out along an axis alpha is near 102, yet at a quarter on both axes,
      // which is closer to the centre, it is near 40.
      const float dx = std::abs(x + 0.5f - 32) / 32, dy = std::abs(y + 0.5f - 32) / 32;
      // A four-pointed star: bright where either axis distance is small.
      const float star = std::clamp(1 - (std::sqrt(dx) + std::sqrt(dy)) * 0.9f, 0.0f, 1.0f);
      // A round cone that reaches a third of the way out and fills the middle of the star. Its sum
      // with the star can pass 1, hence the min before the cast.
      const float core = std::clamp(1 - std::hypot(dx, dy) * 3, 0.0f, 1.0f);
      a.bitmap.At(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * std::min(1.0f, star * 1.6f + core))};
    }
  return a;
}

SpriteArt Cross() {
  SpriteArt a = Disc(96, {225, 70, 60, 255});
  a.bitmap.FillRing(48, 48, 47, 42, kWhite);
  a.bitmap.FillCapsule(32, 32, 64, 64, 6, kWhite);
  a.bitmap.FillCapsule(64, 32, 32, 64, 6, kWhite);
  return a;
}

// The two strokes share the point (42, 64), so their round ends merge into one joint; move it in
// both.
SpriteArt Check() {
  SpriteArt a = Disc(96, {70, 185, 90, 255});
  a.bitmap.FillCapsule(28, 50, 42, 64, 6, kWhite);
  a.bitmap.FillCapsule(42, 64, 70, 34, 6, kWhite);
  return a;
}

SpriteArt Arrow() {
  SpriteArt a{Bitmap(96, 96), glm::vec4(0), 0.75f};
  a.bitmap.FillCapsule(20, 48, 72, 48, 9, kWhite);
  a.bitmap.FillCapsule(50, 24, 74, 48, 9, kWhite);
  a.bitmap.FillCapsule(50, 72, 74, 48, 9, kWhite);
  return a;
}

// A bar: round ends, nine-sliced along its length.
SpriteArt Bar(Rgba fill, Rgba edge) { return Panel(fill, edge, 20, 3); }

// The era planets: a shaded globe in the era's colours with spots of land.
SpriteArt Planet(int era) {
  struct Scheme {
    Rgba sea, land, glow;
  };
  static constexpr Scheme kSchemes[4] = {
      {{40, 96, 170, 255}, {170, 110, 80, 255}, {150, 190, 255, 255}},   // the Cambrian: warm ocean, bare red land
      {{60, 130, 140, 255}, {200, 210, 205, 255}, {190, 235, 255, 255}},  // the Ordovician: cold seas and ice
      {{40, 175, 190, 255}, {110, 200, 80, 255}, {170, 255, 200, 255}},   // the Silurian: turquoise and green
      {{30, 70, 150, 255}, {30, 110, 45, 255}, {255, 220, 140, 255}},     // the Devonian: forests
  };
  // An era outside 1 to 4 takes the nearest scheme instead of reading past the table.
  const Scheme& s = kSchemes[std::clamp(era, 1, 4) - 1];
  SpriteArt a{Bitmap(256, 256), glm::vec4(0), 1.0f};
  a.bitmap.FillCircle(128, 128, 126, {s.glow.r, s.glow.g, s.glow.b, 90});
  a.bitmap.FillCircle(128, 128, 112, s.sea);
  Lcg rng{static_cast<uint32_t>(era * 7919)};
  for (int i = 0; i < 14; ++i) {
    // The three draws happen in this order for every spot, even one that is then skipped.
    // Reordering them or adding another moves the land on all the planets.
    const float ang = rng.Range(0.0f, 6.283f), dist = rng.Range(0.0f, 85.0f), r = rng.Range(10.0f, 30.0f);
    const float cx = 128 + std::cos(ang) * dist, cy = 128 + std::sin(ang) * dist;
    // A spot that would reach the sea's rim is left out, not clipped, so there may be fewer than
    // 14. At distance 85 a radius of 27 or more is too large.
    if (std::hypot(cx - 128, cy - 128) + r < 112) a.bitmap.FillCircle(cx, cy, r, s.land);
  }
  // Light from the top left.
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const float dx = (x + 0.5f - 128) / 112, dy = (y + 0.5f - 128) / 112;
      // Leaves the halo unlit and keeps the square root below from a negative argument.
      if (dx * dx + dy * dy > 1) continue;
      const float dz = std::sqrt(1 - dx * dx - dy * dy);
      // The globe's surface normal against a light from the upper left: the centre gets 0.35 + 0.8
      // * 0.7 = 0.91, while the far lower-right rim drops to the floor of 0.25 instead of going
      // black.
      const float light = std::clamp(0.35f + 0.8f * (-0.5f * dx - 0.5f * dy + 0.7f * dz), 0.25f, 1.2f);
      Rgba& p = a.bitmap.At(x, y);
      p = Shade(p, light);
    }
  return a;
}

SpriteArt Emoji(FontLibrary& fonts, std::string_view glyph, Rgba fallback) {
  SpriteArt a{Bitmap(128, 128), glm::vec4(0), 1.0f};
  Bitmap g = fonts.EmojiBitmap(glyph);
  // This must come before the divisions by the glyph's size; without a glyph the sprite is a plain
  // disc.
  if (g.empty()) {
    a.bitmap.FillCircle(64, 64, 56, fallback);
    return a;
  }
  // One factor for both sides keeps the proportions and a margin of at least 4 pixels: a 136 by
  // 128 glyph becomes 120 by 113, placed at (4, 7).
  const float f = std::min(120.0f / g.width(), 120.0f / g.height());
  const int w = static_cast<int>(std::lround(g.width() * f)), h = static_cast<int>(std::lround(g.height() * f));
  a.bitmap.Composite(g.Scaled(w, h), (128 - w) / 2, (128 - h) / 2);
  return a;
}

// A coin of the game's own: a disc with a rim and an emoji stamped in the middle.
SpriteArt Coin(FontLibrary& fonts, Rgba face, std::string_view stamp) {
  SpriteArt a{Bitmap(128, 128), glm::vec4(0), 1.0f};
  a.bitmap.FillCircle(64, 68, 58, Shade(face, 0.6f));
  a.bitmap.FillCircle(64, 62, 58, face);
  a.bitmap.FillRing(64, 62, 50, 45, Shade(face, 0.8f));
  Bitmap g = fonts.EmojiBitmap(stamp);
  if (!g.empty()) {
    // The stamp is forced to 64 by 60 whatever its proportions, so the fixed offset centres it on
    // the face at (64, 62).
    Bitmap s = g.Scaled(64, 60);
    a.bitmap.Composite(s, 32, 32);
  }
  return a;
}

// The transparent comparator lets Make search with a string_view without building a string.
const std::map<std::string, Maker, std::less<>>& Makers() {
  static const std::map<std::string, Maker, std::less<>> m = [] {
    std::map<std::string, Maker, std::less<>> t;
    t["ui/panel"] = [](FontLibrary&) { return Panel(kWhite, kWhite, 24, 0); };
    t["ui/window"] = [](FontLibrary&) { return Panel({255, 248, 232, 255}, {150, 100, 60, 255}, 32, 6); };
    t["ui/button"] = [](FontLibrary&) { return Button({235, 235, 235, 255}); };
    t["ui/button_green"] = [](FontLibrary&) { return Button({90, 200, 80, 255}); };
    t["ui/button_yellow"] = [](FontLibrary&) { return Button({250, 195, 50, 255}); };
    t["ui/button_blue"] = [](FontLibrary&) { return Button({70, 150, 235, 255}); };
    t["ui/button_red"] = [](FontLibrary&) { return Button({230, 80, 70, 255}); };
    t["ui/button_grey"] = [](FontLibrary&) { return Button({160, 160, 165, 255}); };
    // A board slot: a sunken tile.
    t["ui/block"] = [](FontLibrary&) {
      SpriteArt a{Bitmap(128, 128), glm::vec4(0), 1.0f};
      a.bitmap.FillRoundRect(4, 8, 120, 116, 26, {120, 90, 60, 255});
      a.bitmap.FillRoundRect(4, 4, 120, 112, 26, {235, 215, 170, 255});
      a.bitmap.FillRoundRect(16, 14, 96, 90, 18, {215, 190, 140, 255});
      return a;
    };
    // One more board slot: the slot's tile with a green plus on it.
    t["ui/block_new"] = [](FontLibrary&) {
      SpriteArt a{Bitmap(128, 128), glm::vec4(0), 1.0f};
      // These three shapes repeat the numbers of "ui/block"; change both together or the two slots
      // stop matching.
      a.bitmap.FillRoundRect(4, 8, 120, 116, 26, {120, 90, 60, 255});
      a.bitmap.FillRoundRect(4, 4, 120, 112, 26, {235, 215, 170, 255});
      a.bitmap.FillRoundRect(16, 14, 96, 90, 18, {215, 190, 140, 255});
      // Both discs have their top at y = 25, so the darker one shows as a rim that is thickest, 4
      // pixels, at the bottom.
      a.bitmap.FillCircle(64, 59, 34, {60, 150, 60, 255});
      a.bitmap.FillCircle(64, 57, 32, {90, 200, 80, 255});
      a.bitmap.FillCapsule(64, 39, 64, 75, 7, kWhite);
      a.bitmap.FillCapsule(46, 57, 82, 57, 7, kWhite);
      return a;
    };
    t["ui/bar_bg"] = [](FontLibrary&) { return Bar({60, 45, 40, 200}, {40, 30, 25, 230}); };
    t["ui/bar_fill"] = [](FontLibrary&) { return Bar(kWhite, kWhite); };
    t["ui/circle"] = [](FontLibrary&) { return Disc(128, kWhite); };
    // The era markers: a finished era and the current one.
    t["ui/point_cyan"] = [](FontLibrary&) { return Disc(64, {90, 215, 230, 255}); };
    t["ui/point_orange"] = [](FontLibrary&) { return Disc(64, {245, 150, 60, 255}); };
    t["ui/ring"] = [](FontLibrary&) {
      SpriteArt a{Bitmap(128, 128), glm::vec4(0), 1.0f};
      a.bitmap.FillRing(64, 64, 63, 54, kWhite);
      return a;
    };
    // A loading ring: an arc whose tail fades, so that turning it shows.
    t["ui/spinner"] = [](FontLibrary&) {
      SpriteArt a{Bitmap(128, 128), glm::vec4(0), 1.0f};
      for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
          const float dx = x + 0.5f - 64, dy = y + 0.5f - 64, d = std::hypot(dx, dy);
          // Full between radii 44.5 and 59.5, with a one-pixel ramp at either edge to smooth it.
          const float ring = std::clamp(std::min(d - 44.0f, 60.0f - d) + 0.5f, 0.0f, 1.0f);
          // Runs from 0 to 1 clockwise from the left: 0.25 at the top, 0.5 at the right, 0.75 at
          // the bottom, then a sharp drop back to 0.
          const float turn = (std::atan2(dy, dx) + std::numbers::pi_v<float>) / (2 * std::numbers::pi_v<float>);
          a.bitmap.At(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * ring * turn)};
        }
      return a;
    };
    t["ui/glow"] = [](FontLibrary&) { return Glow(); };
    t["ui/rays"] = [](FontLibrary&) { return Rays(); };
    t["ui/sparkle"] = [](FontLibrary&) { return Sparkle(); };
    t["ui/close"] = [](FontLibrary&) { return Cross(); };
    t["ui/check"] = [](FontLibrary&) { return Check(); };
    t["ui/arrow"] = [](FontLibrary&) { return Arrow(); };
    t["ui/coin"] = [](FontLibrary& f) { return Coin(f, {250, 200, 50, 255}, "⭐"); };
    t["ui/diamond"] = [](FontLibrary& f) { return Emoji(f, "💎", {80, 200, 250, 255}); };
    t["ui/pathcoin"] = [](FontLibrary& f) { return Coin(f, {90, 205, 190, 255}, "🐾"); };
    // The era is captured by value because the maker runs long after the loop variable is gone.
    for (int era = 1; era <= 4; ++era) t["ui/planet" + std::to_string(era)] = [era](FontLibrary&) { return Planet(era); };
    static const std::pair<const char*, const char*> kEmoji[] = {
        {"ui/gift", "🎁"},      {"ui/egg", "🥚"},        {"ui/hand", "👆"},     {"ui/bin", "🗑️"},
        {"ui/speed", "⚡"},     {"ui/income", "💰"},     {"ui/automerge", "🧲"}, {"ui/lock", "🔒"},
        {"ui/star", "⭐"},      {"ui/balloon", "🎈"},    {"ui/settings", "⚙️"}, {"ui/shop", "🛒"},
        {"ui/quest", "📜"},     {"ui/book", "📖"},       {"ui/dial", "🎡"},     {"ui/vip", "👑"},
        {"ui/rank", "🏆"},      {"ui/ad", "📺"},         {"ui/mist", "☁️"},     {"ui/offline", "💤"},
        {"ui/levelup", "🆙"},   {"ui/challenge", "🎮"}, {"ui/capture", "🥅"},  {"ui/chicken", "🐔"},
        {"ui/runner", "🏃"},    {"ui/box", "📦"},        {"ui/time", "⏰"},     {"ui/sound", "🔊"},
        {"ui/music", "🎵"},     {"ui/exp", "✨"},        {"ui/question", "❓"}, {"ui/heart", "❤️"},
        {"ui/home", "🏠"},      {"ui/rocket", "🚀"},     {"ui/ark", "🚢"},      {"ui/handbook", "📘"},
        {"ui/profile", "👤"},   {"ui/giftbox", "🎁"},    {"ui/path", "👣"},     {"ui/stars", "🌟"},
        {"ui/timekeeper", "⏱️"}, {"ui/daily", "📅"},   {"ui/warning", "⚠️"},   {"ui/trophy", "🏅"},
        {"ui/medal1", "🥇"},    {"ui/medal2", "🥈"},     {"ui/medal3", "🥉"},   {"ui/exchange", "🔄"},
        {"ui/palm", "🌴"},      {"ui/basket", "🧺"},     {"ui/rock", "🪨"},     {"ui/wood", "🪵"},
        {"ui/npc_man", "👨"},   {"ui/npc_woman", "👩"},  {"ui/npc_doctor", "🧓"},
    };
    for (auto& [name, glyph] : kEmoji) {
      std::string g = glyph;
      t[name] = [g](FontLibrary& f) { return Emoji(f, g, {200, 200, 210, 255}); };
    }
    return t;
  }();
  return m;
}
}  // namespace

const std::vector<std::string>& UiArt::Names() {
  // Copied once from the table, in the map's sorted order; the returned reference stays valid
  // until the program ends.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (auto& [k, m] : Makers()) v.push_back(k);
    return v;
  }();
  return names;
}

std::optional<SpriteArt> UiArt::Make(std::string_view name, FontLibrary& fonts) {
  auto it = Makers().find(name);
  // An unknown name is an ordinary result, not an error: the caller gets an empty optional.
  if (it == Makers().end()) return std::nullopt;
  return it->second(fonts);
}

}  // namespace backend
