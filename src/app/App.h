#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "app/Options.h"
#include "backend/FrontEnd.h"
#include "backend/null/NullAudio.h"
#include "backend/null/NullBackend.h"
#include "engine/Backend.h"

namespace app {

// One run of the game: data folder, log, preferences, chance and clock, scenes; then either the
// window loop or the script driver.
class App {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit App(Options options);
  ~App();

  // The window and its sound, before Start; false (and a message) when there is no display.
  bool OpenWindow();
  // Everything up to the first frame of the launcher. False when the data folder is unusable.
  bool Start();
  int Run();
  // One frame; headless runs move the manual wall clock with it.
  void Frame(float dt = kFrame);
  // Saves and tells the game it is leaving.
  void Shutdown();
  // The files of the service stand-ins in the data folder, and a fresh start of the HTTP client.
  void StartServices();

  const Options& options() const { return options_; }
  backend::NullAudio* nullAudio() { return nullAudio_.get(); }
  // A renderer for screenshots: the window's, or for headless runs an offscreen one made on
  // first use; nullptr when none can be made.
  engine::Backend* Renderer();

  // The default window: a phone's shape at a desktop's size.
  static constexpr int kWindowWidth = 450, kWindowHeight = 800;
  // Frames run before `--screenshot` writes its picture, so that start-up has settled.
  static constexpr int kScreenshotFrames = 30;

 private:
  int RunWindow();
  int RunScript();
  int RunAutoplay();
  // `--script FILE` with a window: each frame the driver runs is shown; `quit` closes the window.
  int PlayScriptInWindow();
  void ShowScriptedFrame();
  // Writes `--screenshot FILE` from the frame last drawn; false (and a message) on failure.
  bool WriteScreenshot();

  Options options_;
  std::unique_ptr<backend::NullBackend> nullBackend_;
  std::unique_ptr<backend::NullAudio> nullAudio_;
  std::unique_ptr<engine::Backend> renderer_;
  std::unique_ptr<backend::Screen> window_;
  std::unique_ptr<engine::AudioOutput> sdlAudio_;
  bool shutDown_ = false;
  bool scriptInWindow_ = false;
  std::chrono::steady_clock::time_point lastScriptedFrame_{};
};

}  // namespace app
