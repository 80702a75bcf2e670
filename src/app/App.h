#pragma once
#include <functional>
#include <memory>

#include "app/Options.h"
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

  // Everything up to the first frame of the launcher. False when the data folder is unusable.
  bool Start();
  int Run();
  // One frame; headless runs move the manual wall clock with it.
  void Frame(float dt = kFrame);
  // Saves and tells the game it is leaving.
  void Shutdown();

  const Options& options() const { return options_; }
  backend::NullAudio* nullAudio() { return nullAudio_.get(); }
  // A renderer for screenshots; headless runs make an offscreen one on first use.
  engine::Backend* Renderer();

 private:
  int RunWindow();
  int RunScript();

  Options options_;
  std::unique_ptr<backend::NullBackend> nullBackend_;
  std::unique_ptr<backend::NullAudio> nullAudio_;
  std::unique_ptr<engine::Backend> renderer_;
  bool shutDown_ = false;
};

}  // namespace app
