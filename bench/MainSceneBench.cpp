#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/App.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/Localization.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerUserInfo.h"
#include "../tests/game/flow/ProcessState.h"

namespace {

namespace fs = std::filesystem;
using game::DataManager;

// The top player level of the shipped tables: 13 slots and 9 runners.
constexpr int kPlayerLevel = 120;
constexpr int kSlots = 13;
constexpr int kRunners = 9;

// Everything a new process would not have: parsed tables, record stores, texts, flags.
void ForgetProcessState() {
  engine::Engine::Instance().Reset();
  game::Localization::Reset();
  game::test::ResetStateCaches();
  game::test::ResetFlowFlags();
}

std::unique_ptr<app::App> StartGame(const fs::path& dir) {
  app::Options o;
  o.headless = true;
  o.dataDir = dir.string();
  o.seed = 7;
  o.lang = "en";
  auto app = std::make_unique<app::App>(o);
  if (!app->Start()) return nullptr;
  for (int i = 0; i < 10 && !game::CarGameManager::GAMESTART; ++i) app->Frame();
  // The first frame in which the player can touch the board.
  app->Frame();
  return app;
}

// A save of a late player: every slot holds an animal of its own level (so nothing merges
// away), the first nine run on the planet, and automatic merging has time left.
fs::path PrepareSave() {
  std::string pattern = (fs::temp_directory_path() / "tinyark-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  const fs::path dir = pattern;
  engine::SetLogToStderr(false);
  engine::Clock::SetManual(1772445600.0);
  {
    app::Options o;
    o.headless = true;
    o.dataDir = dir.string();
    app::App app(o);
    if (!app.Start()) return {};
    game::ManagerUserInfo::SetDataByKey("prelude_watched", 1);
    for (int i = 0; i < 10 && !game::CarGameManager::GAMESTART; ++i) app.Frame();
    for (int id = 0; id < kSlots; ++id)
      game::ManagerBlock::SetBlockXmlData({id, "1", id + 1, id < kRunners ? 1 : 0});
    game::ManagerUserInfo::SetDataByKey("Level", kPlayerLevel);
    // Past the tutorial, which keeps animals off the planet until its merge lesson.
    game::ManagerUserInfo::SetDataByKey("NewPlayer", 1);
    for (int step = 0; step <= 5; ++step) game::ManagerUserInfo::SetDataByKey("NewPlayerStep" + std::to_string(step), 1);
    game::ManagerUserInfo::SetDataByKey("GetMaxBuildLv", kSlots);
    game::ManagerUserInfo::SetDataByKey("BuffAutoMergeTime", 1800.0f);
    engine::PlayerPrefs::Save();
  }
  ForgetProcessState();
  return dir;
}

void Cleanup(const fs::path& dir) {
  ForgetProcessState();
  engine::Clock::UseSystem();
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace

// One frame of the main scene: a full board, a full planet, automatic merging on.
static void BM_MainSceneFrame(benchmark::State& state) {
  const fs::path dir = PrepareSave();
  auto app = StartGame(dir);
  if (!app) {
    state.SkipWithError("the game did not start");
    return;
  }
  game::BlocksManager* board = game::BlocksManager::Instance();
  state.counters["slots"] = board ? static_cast<double>(board->Blocks.size()) : 0;
  state.counters["runners"] = DataManager::roleNum;
  int animals = 0;
  if (board)
    for (const game::Block* b : board->Blocks) animals += b->animal ? 1 : 0;
  state.counters["animals"] = animals;
  int frames = 0;
  for (auto _ : state) {
    app->Frame();
    // Keep the merger and its search running for the whole measurement.
    if (++frames % 1024 == 0) DataManager::buffAutoMergeTime = 1800;
  }
  app.reset();
  Cleanup(dir);
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

// From a cold start (tables, records and texts not yet read) to the first interactive frame.
static void BM_MainSceneStartUp(benchmark::State& state) {
  const fs::path dir = PrepareSave();
  for (auto _ : state) {
    auto app = StartGame(dir);
    benchmark::DoNotOptimize(app.get());
    state.PauseTiming();
    app.reset();
    ForgetProcessState();
    state.ResumeTiming();
  }
  Cleanup(dir);
}
BENCHMARK(BM_MainSceneStartUp)->Unit(benchmark::kMillisecond);

// The controller's own share of that frame: its loop alone on the same scene.
static void BM_MainSceneControllerLoop(benchmark::State& state) {
  const fs::path dir = PrepareSave();
  auto app = StartGame(dir);
  game::CarGameManager* game = app ? game::CarGameManager::Instance() : nullptr;
  if (!game) {
    state.SkipWithError("the game did not start");
    return;
  }
  for (auto _ : state) game->Update();
  app.reset();
  Cleanup(dir);
}
BENCHMARK(BM_MainSceneControllerLoop)->Unit(benchmark::kMicrosecond);
