#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/App.h"
#include "engine/Backend.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/RecyclingList.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/Localization.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/windows/IllustratedHandbookManager.h"
#include "game/windows/ShopManager.h"
#include "game/windows/WindowRegistry.h"
#include "../tests/game/flow/ProcessState.h"

namespace {

namespace fs = std::filesystem;

void ForgetProcessState() {
  engine::Engine::Instance().Reset();
  game::Localization::Reset();
  game::test::ResetStateCaches();
  game::test::ResetFlowFlags();
}

// A player in the last era, so that the shop lists all 50 levels, with the main scene started.
struct Game {
  fs::path dir;
  std::unique_ptr<app::App> app;

  bool Start() {
    std::string pattern = (fs::temp_directory_path() / "tinyark-shopbench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    dir = pattern;
    engine::SetLogToStderr(false);
    engine::Clock::SetManual(1772445600.0);
    app::Options o;
    o.headless = true;
    o.dataDir = dir.string();
    o.seed = 7;
    o.lang = "en";
    {
      app::App first(o);
      if (!first.Start()) return false;
      game::ManagerUserInfo::SetDataByKey("prelude_watched", 1);
      game::ManagerUserInfo::SetDataByKey("NewPlayer", 1);
      for (int step = 0; step <= 5; ++step) game::ManagerUserInfo::SetDataByKey("NewPlayerStep" + std::to_string(step), 1);
      game::ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 50);
      game::ManagerUserInfo::SetDataByKey("era_id", 4);
      engine::PlayerPrefs::Save();
    }
    ForgetProcessState();
    app = std::make_unique<app::App>(o);
    if (!app->Start()) return false;
    for (int i = 0; i < 10 && !game::GameFlags::GAMESTART; ++i) app->Frame();
    return game::GameFlags::GAMESTART;
  }
  ~Game() {
    app.reset();
    ForgetProcessState();
    engine::Clock::UseSystem();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// Scrolls the list by `step` each frame, back and forth over its whole length, so that rows are
// refilled all the time.
void Scroll(engine::RecyclingList* list, float step, float& offset, float& dir) {
  offset += dir * step;
  if (offset > list->scrollRange() || offset < 0) dir = -dir;
  list->SetOffset(offset);
}

void WindowFrame(benchmark::State& state, const char* window, bool draw) {
  Game g;
  if (!g.Start()) {
    state.SkipWithError("the game did not start");
    return;
  }
  if (window) game::WindowRegistry::Instance()->Open(window);
  g.app->Frame();
  engine::RecyclingList* list = !window ? nullptr
                                : window == std::string("store") ? game::ShopManager::Instance()->buildScrollView
                                                                 : game::IllustratedHandbookManager::Instance()->AnimalScrollViewObject;
  engine::Backend* renderer = draw ? g.app->Renderer() : nullptr;
  if (draw && !renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  if (list) state.counters["items"] = list->count();
  float offset = 0, dir = 1;
  for (auto _ : state) {
    if (list) Scroll(list, 37.0f, offset, dir);
    g.app->Frame();
    if (renderer) renderer->Draw(engine::Engine::Instance());
  }
  if (list) state.counters["rows"] = list->rowsMade();
}

}  // namespace

// A frame of the main scene with the shop open on its 50 animal rows, scrolling all the time.
static void BM_ShopListFrame(benchmark::State& state) { WindowFrame(state, "store", false); }
BENCHMARK(BM_ShopListFrame)->Unit(benchmark::kMicrosecond);

// The same with the handbook's 50 entries.
static void BM_HandbookListFrame(benchmark::State& state) { WindowFrame(state, "IllustratedHandbook", false); }
BENCHMARK(BM_HandbookListFrame)->Unit(benchmark::kMicrosecond);

// The scrolling shop drawn by the software renderer at the canvas size (720 x 1280).
static void BM_ShopListSoftwareFrame(benchmark::State& state) { WindowFrame(state, "store", true); }
BENCHMARK(BM_ShopListSoftwareFrame)->Unit(benchmark::kMillisecond);

// For comparison: the main scene under it, drawn the same way with no window open.
static void BM_MainSceneSoftwareFrame(benchmark::State& state) { WindowFrame(state, nullptr, true); }
BENCHMARK(BM_MainSceneSoftwareFrame)->Unit(benchmark::kMillisecond);

// For comparison: the same scene's game work with no window open.
static void BM_ShopSceneNoWindowFrame(benchmark::State& state) { WindowFrame(state, nullptr, false); }
BENCHMARK(BM_ShopSceneNoWindowFrame)->Unit(benchmark::kMicrosecond);
