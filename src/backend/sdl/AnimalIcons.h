#pragma once
#include <optional>
#include <string_view>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/SpriteArt.h"

namespace backend {

// The icons of the 50 animal levels ("animal/1" .. "animal/50"): a colour emoji for each, and
// for levels that share a glyph a colour shift, a size and a badge of their own. Without the
// emoji font each level is a coloured disc with its number.
class AnimalIcons {
 public:
  static constexpr int kLevels = 50;
  static constexpr int kSize = 128;

  struct Look {
    std::string_view glyph;
    float hue = 0;           // degrees
    float saturation = 1;
    float lightness = 1;
    float size = 1;          // of the icon box
    Rgba badge{0, 0, 0, 0};  // alpha 0: none
    Rgba tint{255, 255, 255, 255};  // multiplies the colours: grey glyphs take a hue this way
  };
  static const Look& LookOf(int level);  // 1..50
  // The level a sprite name stands for, or nothing.
  static std::optional<int> LevelOf(std::string_view spriteName);
  static SpriteArt Make(int level, FontLibrary& fonts);
};

}  // namespace backend
