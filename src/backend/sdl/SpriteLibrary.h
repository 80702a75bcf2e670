#pragma once
#include <SDL.h>

#include <glm/glm.hpp>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/Texture.h"

namespace backend {

// A sprite ready to draw: its texture, its nine-slice border in canvas units and its size in
// canvas units at the reference scale.
struct Sprite {
  Texture texture;
  glm::vec4 border{0.0f};  // left, right, top, bottom
  glm::vec4 uvBorder{0.0f};
  glm::vec2 size{0.0f};
};

// Sprites by name, made on first use: a PNG under assets/icons/ (the name plus ".png") wins,
// then the built-in animal icons and "ui/..." art. An unknown name is logged once and draws
// nothing.
class SpriteLibrary {
 public:
  SpriteLibrary(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
  const Sprite* Get(std::string_view name);
  // The white disc that round panels and circles are cut from.
  const Sprite& Circle();

 private:
  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::set<std::string, std::less<>> missing_;
};

}  // namespace backend
