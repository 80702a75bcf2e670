#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/AssetsFolder.h"
#include "app/autoplay/Autoplay.h"
#include "app/FrontEndModule.h"
#include "app/SaveTransfer.h"
#include "app/Scenes.h"
#include "app/ScriptDriver.h"
#include "engine/AppSettings.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "game/presentation/DeviceLanguage.h"
#include "game/tracking/AsyncImageDownload.h"
#include "game/tracking/ServiceSettings.h"
#include "game/windows/RateGameManager.h"
#include "platform/AdNetwork.h"
#include "platform/Browser.h"
#include "platform/GameServices.h"
#include "platform/Http.h"
#include "platform/Notifications.h"
#include "platform/PurchaseStore.h"
#include "platform/StoreReview.h"
#include "platform/Tracking.h"

namespace app {

App::App(Options options)
    : options_(std::move(options)),
      nullBackend_(std::make_unique<backend::NullBackend>()),
      nullAudio_(std::make_unique<backend::NullAudio>()) {}

App::~App() {
  Shutdown();
  if (window_) platform::Browser::SetOpener(nullptr);
  auto& e = engine::Engine::Instance();
  e.Reset();
  e.SetBackend(nullptr);
  e.SetAudio(nullptr);
  // The renderer's textures go before the window's renderer, sound after the scenes stopped it.
  renderer_.reset();
  window_.reset();
  sdlAudio_.reset();
}

bool App::Start() {
  const auto dir = options_.dataDir.empty() ? engine::DataFolder::Default() : std::filesystem::path(options_.dataDir);
  if (!engine::DataFolder::Set(dir)) return false;
  std::string why;
  if (engine::DataFolder::Lock(engine::DataFolder::Path(), &why) == engine::DataFolder::LockResult::Refused) {
    std::fprintf(stderr, "tinyark: %s\n", why.c_str());
    return false;
  }
  engine::SetLogFile(engine::DataFolder::Path() / "log.txt");
  engine::Log("assets: " + engine::Resources::AssetsDir().string());
  engine::PlayerPrefs::Open(engine::DataFolder::Path() / "prefs.sqlite");
  engine::Random::Seed(options_.seed ? *options_.seed : static_cast<uint32_t>(engine::Clock::Now() * 1000.0));
  // Headless play runs on game time: the wall clock moves with the frames and `clock +S`.
  if (options_.headless && !engine::Clock::IsManual()) engine::Clock::SetManual(static_cast<double>(engine::Clock::NowSeconds()));

  auto& e = engine::Engine::Instance();
  e.Reset();
  // A window run has its front end before the first scene, so that the launcher is drawn and heard.
  e.SetBackend(window_ ? static_cast<engine::Backend*>(&window_->renderer()) : nullBackend_.get());
  e.SetAudio(sdlAudio_ ? static_cast<engine::AudioOutput*>(sdlAudio_.get()) : nullAudio_.get());
  platform::AdNetwork::Instance().Reset();
  platform::GameServices::Reset();
  platform::PurchaseStore::Instance().Reset();
  StartServices();
  // In scripts the driver answers ads; the ad card's own countdown would race it.
  if (options_.headless) platform::AdNetwork::cardCompletes = false;
  // Before the first text lookup.
  game::DeviceLanguage::SetOverride(options_.lang);
  if (options_.screenWidth > 0) engine::SetCanvasHeight(engine::CanvasHeightFor(options_.screenWidth, options_.screenHeight));
  RegisterScenes();
  e.LoadScene(FirstScene());
  return true;
}

void App::StartServices() {
  const auto& dir = engine::DataFolder::Path();
  platform::Tracking::Instance().SetFile(dir / "events.jsonl");
  platform::Tracking::Instance().Clear();
  platform::Notifications::Instance().Open(dir / "notifications.json");
  platform::StoreReview::Instance().Open(dir / "store_review.txt");
  // Answers of an earlier run (a test's) have nobody left to hear them.
  platform::Http::Instance().Reset();
  game::AsyncImageDownload::Reset();
  game::RateGameManager::answer.clear();
  game::ServiceSettings::Reload();
  game::ServiceSettings::SetServiceUrlOverride(options_.serviceUrl);
}

void App::Frame(float dt) {
  if (engine::Clock::IsManual() && options_.headless) engine::Clock::Advance(dt);
  platform::Http::Tick();
  platform::StoreReview::Tick(dt);
  platform::AdNetwork::Tick(dt);
  platform::GameServices::Tick(dt);
  platform::PurchaseStore::Tick(dt);
  engine::Engine::Instance().Step(dt);
  if (scriptInWindow_) ShowScriptedFrame();
}

void App::ShowScriptedFrame() {
  using Clock = std::chrono::steady_clock;
  auto& e = engine::Engine::Instance();
  // Closing the window ends the script as `quit` would.
  if (!window_->PumpEvents(e)) {
    if (!e.quitRequested()) e.Quit();
    return;
  }
  window_->Present();
  // A script in the window plays at the speed a person can follow.
  if (!window_->vsync()) {
    const auto frame = std::chrono::duration<double>(engine::AppSettings::FrameSeconds());
    const auto spent = Clock::now() - lastScriptedFrame_;
    if (spent < frame) std::this_thread::sleep_for(frame - spent);
  }
  lastScriptedFrame_ = Clock::now();
}

int App::PlayScriptInWindow() {
  std::ifstream in(options_.script);
  if (!in) {
    std::fprintf(stderr, "error: cannot read script %s\n", options_.script.c_str());
    return 2;
  }
  ScriptDriver driver(*this);
  scriptInWindow_ = true;
  lastScriptedFrame_ = std::chrono::steady_clock::now();
  const int status = driver.Run(in);
  scriptInWindow_ = false;
  if (status != 0 || driver.quit()) engine::Engine::Instance().Quit();
  return status;
}

void App::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  auto& e = engine::Engine::Instance();
  if (!e.quitRequested()) e.Quit();
  engine::PlayerPrefs::Save();
  engine::PlayerPrefs::Store().WriteFiles();
}

engine::Backend* App::Renderer() {
  if (window_) return &window_->renderer();
  if (renderer_) return renderer_.get();
  std::string error;
  backend::FrontEnd* frontEnd = FrontEndModule::Get(error);
  if (!frontEnd) {
    engine::Log("renderer: " + error);
    return nullptr;
  }
  renderer_ = frontEnd->CreateOffscreen(static_cast<int>(engine::kCanvasWidth), static_cast<int>(engine::CanvasHeight()));
  return renderer_.get();
}

bool App::WriteScreenshot() {
  engine::Backend* r = Renderer();
  if (!r) {
    std::fprintf(stderr, "tinyark: no renderer for --screenshot\n");
    return false;
  }
  // The window's frame was drawn by the last step; an offscreen one draws it now.
  if (!window_) r->Draw(engine::Engine::Instance());
  if (!r->Screenshot(options_.screenshot)) {
    std::fprintf(stderr, "tinyark: could not write %s\n", options_.screenshot.c_str());
    return false;
  }
  return true;
}

int App::Run() {
  if (options_.help) {
    std::fputs(Options::Usage(), stdout);
    return 0;
  }
  if (!options_.exportSave.empty() || !options_.importSave.empty()) return RunSaveTransfer(options_);
  engine::Resources::SetAssetsDir(AssetsFolder());
  if (!options_.headless && !OpenWindow()) return 1;
  if (!Start()) return 1;
  if (options_.autoplayHours > 0) return RunAutoplay();
  return options_.headless ? RunScript() : RunWindow();
}

int App::RunAutoplay() {
  ScriptDriver driver(*this);
  Autoplay bot(*this, driver, {options_.autoplayHours, options_.autoplayAds, options_.report, options_.seed.value_or(0)});
  const int status = bot.Run();
  Shutdown();
  return status;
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
  if (status == 0 && !options_.screenshot.empty() && !WriteScreenshot()) status = 1;
  Shutdown();
  return status;
}

bool App::OpenWindow() {
  std::string error;
  backend::FrontEnd* frontEnd = FrontEndModule::Get(error);
  // --screen opens the window in that phone's shape and size (screenshots of a device's frame).
  const bool shaped = options_.screenWidth > 0 && options_.screenHeight > 0;
  if (frontEnd)
    window_ = frontEnd->OpenWindow(shaped ? options_.screenWidth : kWindowWidth, shaped ? options_.screenHeight : kWindowHeight, error);
  if (!window_) {
    std::fprintf(stderr, "tinyark: %s; to play without a window run: tinyark --headless --script FILE\n", error.c_str());
    return false;
  }
  // Without a sound device the game plays silently through the null output.
  sdlAudio_ = frontEnd->OpenAudio();
  platform::Browser::SetOpener([frontEnd](const std::string& url) {
    if (!frontEnd->OpenURL(url)) engine::Log("browser: no browser took the link");
  });
  return true;
}

namespace {
// Set as the program is loaded, before main: what a player waits through to the first frame.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();
}  // namespace

int App::RunWindow() {
  auto& e = engine::Engine::Instance();

  const bool shoot = !options_.screenshot.empty();
  using Clock = std::chrono::steady_clock;
  int frames = 0, status = 0;
  bool shown = false;
  // A script plays first, in view; after its last line the game goes on for the player.
  if (!options_.script.empty() && options_.script != "-") status = PlayScriptInWindow();
  Clock::time_point last = Clock::now();
  while (!e.quitRequested() && window_->PumpEvents(e)) {
    if (window_->background() && !shoot) {
      // A phone stops the app in the background; frames run on would pay the runners twice,
      // once live and once as offline earnings on return.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      last = Clock::now();
      continue;
    }
    const Clock::time_point now = Clock::now();
    // Real time, but never a leap after a stall (a dragged window, a debugger).
    const float dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, 0.1f);
    last = now;
    Frame(shoot ? kFrame : dt);
    if (shoot && ++frames >= kScreenshotFrames) {
      if (!WriteScreenshot()) status = 1;
      break;
    }
    window_->Present();
    if (!shown) {
      shown = true;
      engine::Log("first frame shown after " +
                  std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - kProcessStart).count()) + " ms");
    }
    // Frames before a screenshot run on game time: nobody needs to watch them at 60 a second.
    if (!window_->vsync() && !shoot) {
      const float spent = std::chrono::duration<float>(Clock::now() - now).count();
      const float frame = static_cast<float>(engine::AppSettings::FrameSeconds());
      if (spent < frame) std::this_thread::sleep_for(std::chrono::duration<float>(frame - spent));
    }
  }
  Shutdown();
  e.SetBackend(nullBackend_.get());
  e.SetAudio(nullAudio_.get());
  return status;
}

}  // namespace app
