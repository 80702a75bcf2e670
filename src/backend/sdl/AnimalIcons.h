#pragma once
#include <optional>
#include <string_view>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/SpriteArt.h"
#include "engine/SpriteLooks.h"

namespace backend {

// The icons of the animal levels ("animal/1" .. "animal/50") as the game's look table describes
// them (engine::SpriteLooks): an emoji glyph recoloured and sized, shapes of flat art over it or
// alone, a badge. Without a look, or without the emoji font for a glyph-only look, a level is a
// disc in its own hue.
class AnimalIcons {
 public:
  static constexpr int kLevels = 50;
  static constexpr int kSize = 128;

  // The level a sprite name stands for, or nothing.
  static std::optional<int> LevelOf(std::string_view spriteName);
  static SpriteArt Make(int level, FontLibrary& fonts);
  // The art of one look, at kSize.
  static Bitmap Draw(const engine::SpriteLook& look, FontLibrary& fonts);
};

}  // namespace backend
