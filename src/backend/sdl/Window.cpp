#include "backend/sdl/Window.h"

#include <filesystem>

#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/SdlLibraries.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace backend {

namespace {

// A desktop with no GPU device node has only a software GL (Mesa's llvmpipe, softpipe, swrast):
// loading it costs tens of megabytes and a tenth of a second for frames we draw faster ourselves.
bool HasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

// Whether the GL behind an accelerated SDL renderer is a software one after all.
bool IsSoftwareGl(const SDL_RendererInfo& info) {
  const std::string name = info.name ? info.name : "";
  if (name.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* renderer = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!renderer) return false;
  const std::string gl = reinterpret_cast<const char*>(renderer);
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
}

}  // namespace

std::unique_ptr<Window> Window::Open(int width, int height, std::string& error) {
  auto& libs = SdlLibraries::Instance();
  if (!libs.ready()) {
    error = "the SDL libraries did not start";
    return nullptr;
  }
#if defined(__linux__) && !defined(__ANDROID__)
  // A desktop without X11 or Wayland: say so before SDL's probing prints its own complaints.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
#endif
  if (!libs.StartVideo()) {
    error = std::string("no display (") + SDL_GetError() + ")";
    return nullptr;
  }
  // SDL falls back on its invisible drivers when there is no display; only take them when asked.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
    error = "no display (only SDL's " + driver + " video driver is available)";
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow("Tiny Ark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 180, 320);
  // Nobody sees an offscreen window, and without a GPU the GL would be software too: then our own
  // software path draws straight into the window's memory and the frame is shown without GL.
  const bool software = driver == "offscreen" || !HasGpuDevice();
  if (!software) {
    w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_RendererInfo info{};
    if (w->sdlRenderer_ && SDL_GetRendererInfo(w->sdlRenderer_, &info) == 0 && IsSoftwareGl(info)) {
      engine::Log("window: the GL renderer is a software one; drawing without it");
      SDL_DestroyRenderer(w->sdlRenderer_);
      w->sdlRenderer_ = nullptr;
    }
  }
  if (!w->sdlRenderer_) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w->sdlRenderer_) {
    error = std::string("cannot make a renderer (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w->sdlRenderer_, &info);
  // A software renderer's "vsync" waits for nothing: those frames are paced by the caller.
  w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  engine::Log(std::string("window: ") + SDL_GetCurrentVideoDriver() + " video, " + info.name + " renderer" +
              (w->vsync_ ? " with vsync" : ""));
  w->renderer_ = std::make_unique<SdlRenderer>(w->sdlRenderer_);
  if (info.flags & SDL_RENDERER_SOFTWARE) w->renderer_->DrawIntoSurfaceOf(w->window_);
  w->SetIcon();
  return w;
}

void Window::SetIcon() {
  // The ark itself, from the emoji font; the desktop's default icon when the font is missing.
  Bitmap glyph = renderer_->fonts().EmojiBitmap("🚢");
  if (glyph.empty()) return;
  // 64 wide with the height in proportion: a 128 by 96 glyph becomes 64 by 48.
  Bitmap icon = glyph.Scaled(64, 64 * glyph.height() / std::max(glyph.width(), 1));
  // The surface borrows the pixels of icon, which must outlive it, at 4 bytes each: a 64-wide row
  // takes 256. SDL_SetWindowIcon makes its own copy, so the surface can be freed straight after.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), icon.width(), icon.height(), 32, icon.width() * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

Window::~Window() {
  renderer_.reset();  // its textures belong to the SDL renderer
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
}

// Mouse events count window points, the letterbox output pixels: in a 360 by 640 window with a 720
// by 1280 output, (100, 50) is pixel (200, 100). The divisors are held at 1 or more, so a window
// of zero size does not divide by zero.
glm::vec2 Window::ToUI(int x, int y) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
  const glm::vec2 pixel(x * static_cast<float>(ow) / std::max(ww, 1), y * static_cast<float>(oh) / std::max(wh, 1));
  return Letterbox(ow, oh).ToUI(pixel);
}

void Window::SetBackground(engine::Engine& engine, bool on) {
  // App and window events can both report the same change; the repeat stops here.
  if (background_ == on) return;
  background_ = on;
  if (auto* audio = dynamic_cast<SdlAudio*>(engine.audio())) audio->SetBackground(on);
  engine.SetPaused(on);
}

bool Window::PumpEvents(engine::Engine& engine) {
  auto& input = engine.input();
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // The loop goes on, so events queued behind the quit are still handled before false is
        // returned.
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
          pressed_ = true;
          input.Queue(engine::Input::Kind::Down, ToUI(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (pressed_) input.Queue(engine::Input::Kind::Move, ToUI(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
          pressed_ = false;
          input.Queue(engine::Input::Kind::Up, ToUI(e.button.x, e.button.y));
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetBackground(engine, true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetBackground(engine, false);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetBackground(engine, true);
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) SetBackground(engine, false);
        else if (pressed_ && (e.window.event == SDL_WINDOWEVENT_LEAVE || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
          // A press must not outlive the window's focus or a button let go outside it.
          int x = 0, y = 0;
          const Uint32 buttons = SDL_GetMouseState(&x, &y);
          // Leaving with the button still held keeps the drag going; losing focus ends it
          // regardless. A later button-up is then ignored, as pressed_ is already false.
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || !(buttons & SDL_BUTTON_LMASK)) {
            pressed_ = false;
            input.Queue(engine::Input::Kind::Up, ToUI(x, y));
          }
        }
        break;
      default:
        break;
    }
  }
  return open;
}

void Window::Present() { SDL_RenderPresent(sdlRenderer_); }

}  // namespace backend
