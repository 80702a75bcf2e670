#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/SpriteArt.h"

namespace backend {

// The built-in "ui/..." sprites: panels and buttons (nine-sliced, white or in their colour),
// shapes for glows and bars, currencies, era planets and small icons. Drawn here from simple
// shapes and colour emoji; docs/art.md lists them for game code.
class UiArt {
 public:
  static const std::vector<std::string>& Names();
  static std::optional<SpriteArt> Make(std::string_view name, FontLibrary& fonts);
};

}  // namespace backend
