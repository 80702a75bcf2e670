#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/EngineFixture.h"
#include "backend/sdl/Letterbox.h"
#include "backend/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

// An engine scene drawn by the software renderer into memory, read back pixel by pixel in UI
// units (origin at the canvas centre, y up).
class RenderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    renderer_ = backend::SdlRenderer::CreateOffscreen(width_, height_);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    EngineTest::TearDown();
    renderer_.reset();
  }
  // A full-screen canvas root.
  engine::Node* AddCanvas(const std::string& name, int order = 0) {
    engine::Node* c = S().AddRoot(name, true);
    c->rect.anchorMin = {0, 0};
    c->rect.anchorMax = {1, 1};
    c->rect.sizeDelta = {0, 0};
    c->AddComponent<engine::Canvas>()->sortingOrder = order;
    return c;
  }
  engine::Image* AddPanel(engine::Node* parent, glm::vec2 pos, glm::vec2 size, engine::Color color,
                          const std::string& name = "Panel") {
    engine::Node* n = parent->AddUIChild(name);
    n->localPosition = glm::vec3(pos, 0.0f);
    n->rect.sizeDelta = size;
    auto* img = n->AddComponent<engine::Image>();
    img->color = color;
    return img;
  }
  void Draw() {
    renderer_->Draw(E());
    pixels_ = renderer_->ReadPixels();
  }
  backend::Rgba Pixel(glm::vec2 ui) const {
    const glm::vec2 p = backend::Letterbox(width_, height_).ToPixel(ui);
    return pixels_.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  backend::Rgba PixelAt(int x, int y) const { return pixels_.At(x, y); }
  // Pixels inside a UI rect that differ from `c` by more than a little.
  int CountUnlike(glm::vec2 lo, glm::vec2 hi, backend::Rgba c) const {
    const backend::Letterbox box(width_, height_);
    const glm::vec2 a = box.ToPixel({lo.x, hi.y}), b = box.ToPixel({hi.x, lo.y});
    int n = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
      for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
        const backend::Rgba p = pixels_.At(x, y);
        if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) > 30) ++n;
      }
    return n;
  }
  static backend::Rgba Bg() {
    const SDL_Color c = backend::SdlRenderer::kBackground;
    return {c.r, c.g, c.b, 255};
  }

  int width_ = 360, height_ = 640;
  std::unique_ptr<backend::SdlRenderer> renderer_;
  backend::Bitmap pixels_;
};

// Colours compared with a little room for blending and filtering.
inline bool Near(backend::Rgba a, backend::Rgba b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
