/*
 * Hands out the SDL window, sound output and offscreen renderer behind the FrontEnd interface,
 * through one exported C-linkage function.
 */
#include <SDL.h>

#include "backend/FrontEnd.h"
#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/Window.h"

namespace backend {
namespace {

class SdlFrontEnd : public FrontEnd {
 public:
  std::unique_ptr<Screen> OpenWindow(int width, int height, std::string& error) override {
    return Window::Open(width, height, error);
  }
  std::unique_ptr<engine::AudioOutput> OpenAudio() override { return SdlAudio::Open(); }
  std::unique_ptr<engine::Backend> CreateOffscreen(int width, int height) override {
    return SdlRenderer::CreateOffscreen(width, height);
  }
  bool OpenURL(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

}  // namespace
}  // namespace backend

// C linkage keeps the symbol name unmangled. The object is a function-local static, built on the
// first call, so callers must not delete it.
extern "C" __attribute__((visibility("default"))) backend::FrontEnd* TinyArkFrontEnd() {
  static backend::SdlFrontEnd frontEnd;
  return &frontEnd;
}
