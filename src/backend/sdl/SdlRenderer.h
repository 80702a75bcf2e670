#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "backend/sdl/Bitmap.h"
#include "backend/sdl/TwirlPass.h"
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/MeshDrawer.h"
#include "backend/sdl/Painter.h"
#include "backend/sdl/SpriteLibrary.h"
#include "backend/sdl/TextRenderer.h"
#include "engine/Backend.h"
#include "engine/ui/UITree.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace backend {

// Draws the engine's frame with an SDL renderer: the canvas letterboxed into the output, UI
// canvases with a negative sorting order behind the 3D world, the others over it, each in
// hierarchy order. Works with a window's renderer or with a software one over memory.
class SdlRenderer : public engine::Backend {
 public:
  // Draws with `renderer`, which the caller keeps alive (a window's).
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  // A software renderer over a canvas of its own, needing no display; nullptr (logged) on failure.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width = 720, int height = 1280);

  // The renderer is a software one drawing into `window`'s surface (remade when it resizes).
  void DrawIntoSurfaceOf(SDL_Window* window) { window_ = window; }
  void Draw(engine::Engine& engine) override;
  // The frame last drawn, as PNG.
  bool Screenshot(const std::filesystem::path& file) override;
  Bitmap ReadPixels() const;

  SDL_Renderer* renderer() const { return renderer_; }
  FontLibrary& fonts() { return fonts_; }
  const Painter& painter() const { return painter_; }
  const MeshDrawer& meshes() const { return meshes_; }

  // The colour of the canvas where nothing is drawn, and of the bars beside it.
  static constexpr SDL_Color kBackground{28, 36, 64, 255};
  static constexpr SDL_Color kBars{0, 0, 0, 255};

 private:
  void DrawVisit(const engine::UITree::Visit& v);
  void DrawImage(const engine::Image& img, const glm::mat4& m, const engine::Rect& local, float alpha);
  void DrawText(const engine::Text& text, const glm::mat4& m, const engine::Rect& local, float alpha);
  void DrawSparkles(const engine::Node& node, const glm::mat4& m);

  // An offscreen renderer and its canvas, freed after every texture made with them.
  struct Owned {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Owned();
  };
  Owned owned_;
  SDL_Renderer* renderer_;
  SDL_Window* window_ = nullptr;
  FontLibrary fonts_;
  SpriteLibrary sprites_;
  TextRenderer texts_;
  MeshDrawer meshes_;
  Painter painter_;
  TwirlPass twirl_;
  // The UI drawn over the 3D world, kept between frames to reuse its storage.
  std::vector<engine::UITree::Visit> front_;
  bool clipped_ = false;
  engine::Rect clip_;
};

}  // namespace backend
