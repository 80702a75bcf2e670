#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "backend/sdl/Letterbox.h"
#include "backend/FrontEnd.h"
#include "backend/sdl/SdlRenderer.h"

namespace engine {
class Engine;
}

namespace backend {

// The desktop window: resizable, portrait, the canvas letterboxed inside it. The mouse is the
// one finger: its left button presses, drags and releases through the engine's input; closing
// the window ends the run; minimising sends the app to the background and restoring brings it
// back.
class Window : public Screen {
 public:
  // nullptr, with the reason in `error`, when no window can be opened (no display).
  static std::unique_ptr<Window> Open(int width, int height, std::string& error);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool PumpEvents(engine::Engine& engine) override;
  void Present() override;
  SdlRenderer& renderer() override { return *renderer_; }
  bool vsync() const override { return vsync_; }
  // Output pixels of a window point (they differ on high-density screens), then UI units.
  glm::vec2 ToUI(int windowX, int windowY) const;
  bool background() const override { return background_; }

 private:
  Window() = default;
  void SetBackground(engine::Engine& engine, bool on);
  void SetIcon();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  bool vsync_ = false;
  bool pressed_ = false;
  bool background_ = false;
};

}  // namespace backend
