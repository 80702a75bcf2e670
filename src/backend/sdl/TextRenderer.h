#pragma once
#include <SDL.h>

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "backend/sdl/Bitmap.h"
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/Texture.h"
#include "engine/ui/Text.h"

namespace backend {

// Turns Text components into textures: markup, line breaking, alignment, best fit, an outline
// and a drop shadow, rendered at the output's pixel size. Each Text keeps its texture until its content,
// style or rect change; textures unused for a while are freed.
class TextRenderer {
 public:
  struct Style {
    int pixels = 28;  // font size in output pixels
    bool bold = false;
    bool wrap = true;
    bool bestFit = false;
    // A text on a button: sized for one line, it keeps to it (see Render).
    bool label = false;
    engine::Text::Align alignment = engine::Text::Align::MiddleCenter;
    Rgba color{255, 255, 255, 255};
    Rgba outline{0, 0, 0, 0};
    int outlinePixels = 0;
    Rgba shadow{0, 0, 0, 0};
    glm::ivec2 shadowPixels{0, 0};  // right and down
    std::string font;
  };
  // The laid-out block in pixels; `fitPixels` is the font size used after best fit.
  struct Block {
    Bitmap bitmap;
    int fitPixels = 0;
  };
  static Block Render(FontLibrary& fonts, const std::string& text, const Style& style, glm::ivec2 rectPixels);

  TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
  // The texture of a Text laid out in a rect of `rectSize` canvas units at `scale` pixels per
  // unit; nullptr for empty text or no font.
  const Texture* Get(const engine::Text& text, glm::vec2 rectSize, float scale);
  // Frees the textures of Texts not drawn for a few seconds.
  void EndFrame();

 private:
  struct Entry {
    std::weak_ptr<bool> alive;
    std::string key;
    Texture texture;
    long lastFrame = 0;
  };
  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::map<const engine::Text*, Entry> entries_;
  long frame_ = 0;
};

}  // namespace backend
