#include "app/App.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Scenes.h"
#include "app/ScriptDriver.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "platform/AdNetwork.h"

namespace app {

App::App(Options options)
    : options_(std::move(options)),
      nullBackend_(std::make_unique<backend::NullBackend>()),
      nullAudio_(std::make_unique<backend::NullAudio>()) {}

App::~App() {
  Shutdown();
  auto& e = engine::Engine::Instance();
  e.Reset();
  e.SetBackend(nullptr);
  e.SetAudio(nullptr);
}

bool App::Start() {
  const auto dir = options_.dataDir.empty() ? engine::DataFolder::Default() : std::filesystem::path(options_.dataDir);
  if (!engine::DataFolder::Set(dir)) return false;
  engine::SetLogFile(engine::DataFolder::Path() / "log.txt");
  engine::PlayerPrefs::Open(engine::DataFolder::Path() / "prefs.sqlite");
  engine::Random::Seed(options_.seed ? *options_.seed : static_cast<uint32_t>(engine::Clock::Now() * 1000.0));
  // Headless play runs on game time: the wall clock moves with the frames and `clock +S`.
  if (options_.headless && !engine::Clock::IsManual()) engine::Clock::SetManual(static_cast<double>(engine::Clock::NowSeconds()));

  auto& e = engine::Engine::Instance();
  e.Reset();
  e.SetBackend(nullBackend_.get());
  e.SetAudio(nullAudio_.get());
  platform::AdNetwork::Instance().Reset();
  RegisterScenes();
  e.LoadScene(FirstScene());
  return true;
}

void App::Frame(float dt) {
  if (engine::Clock::IsManual() && options_.headless) engine::Clock::Advance(dt);
  platform::AdNetwork::Instance().Update(dt);
  engine::Engine::Instance().Step(dt);
}

void App::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  auto& e = engine::Engine::Instance();
  if (!e.quitRequested()) e.Quit();
  engine::PlayerPrefs::Save();
}

engine::Backend* App::Renderer() { return renderer_.get(); }

int App::Run() {
  if (options_.help) {
    std::fputs(Options::Usage(), stdout);
    return 0;
  }
  if (!Start()) return 1;
  return options_.headless ? RunScript() : RunWindow();
}

int App::RunScript() {
  ScriptDriver driver(*this);
  int status = 0;
  if (options_.script.empty() || options_.script == "-") {
    status = driver.Run(std::cin);
  } else {
    std::ifstream in(options_.script);
    if (!in) {
      std::fprintf(stderr, "error: cannot read script %s\n", options_.script.c_str());
      return 2;
    }
    status = driver.Run(in);
  }
  Shutdown();
  return status;
}

int App::RunWindow() {
  std::fputs("tinyark: no window front end in this build; run with --headless\n", stderr);
  return 1;
}

}  // namespace app
