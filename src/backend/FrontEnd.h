#pragma once
#include <memory>
#include <string>

#include "engine/Backend.h"

namespace engine {
class Engine;
}

namespace backend {

// A desktop window as the app's loop sees it: events in, frames out.
class Screen {
 public:
  virtual ~Screen() = default;
  // Handles the waiting events; false once the window was closed.
  virtual bool PumpEvents(engine::Engine& engine) = 0;
  virtual void Present() = 0;
  virtual engine::Backend& renderer() = 0;
  // The renderer waits for the display's refresh; otherwise the caller paces the frames.
  virtual bool vsync() const = 0;
  virtual bool background() const = 0;
};

// The window, drawing and sound libraries, kept in a module of their own that a headless run
// never loads.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // nullptr, with the reason in `error`, when no window can be opened (no display).
  virtual std::unique_ptr<Screen> OpenWindow(int width, int height, std::string& error) = 0;
  // nullptr when the sound device cannot be opened (logged).
  virtual std::unique_ptr<engine::AudioOutput> OpenAudio() = 0;
  // A software renderer over memory, needing no display; nullptr (logged) on failure.
  virtual std::unique_ptr<engine::Backend> CreateOffscreen(int width, int height) = 0;
  // Hands a web address to the system's browser; false when none took it.
  virtual bool OpenURL(const std::string& url) = 0;
};

}  // namespace backend

// The module's one entry point.
extern "C" backend::FrontEnd* TinyArkFrontEnd();
