#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "engine/PreferenceStore.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CarGameManager.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/PlayerProgress.h"

using namespace bench;
using game::DataManager;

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
  state.counters["runners"] = game::PlayerProgress::Get().roleNum;
  int animals = 0;
  if (board)
    for (const game::Block* b : board->Blocks) animals += b->animal ? 1 : 0;
  state.counters["animals"] = animals;
  int frames = 0;
  const long commitsBefore = engine::PlayerPrefs::Store().commits();
  for (auto _ : state) {
    app->Frame();
    // Keep the merger and its search running for the whole measurement.
    if (++frames % 1024 == 0) game::BoostState::Get().buffAutoMergeTime = 1800;
  }
  // Writes while the board plays by itself: each is battery and flash wear on a phone.
  state.counters["commitsPerGameHour"] =
      static_cast<double>(engine::PlayerPrefs::Store().commits() - commitsBefore) * 3600.0 * 60.0 / std::max(frames, 1);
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

// The window's start, in process: the front end opened (SDL's offscreen driver, no sound device),
// then as BM_MainSceneStartUp up to the first interactive frame, drawn at the window's size.
static void BM_WindowStartUp(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const fs::path dir = PrepareSave();
  for (auto _ : state) {
    app::Options o;
    o.dataDir = dir.string();
    o.seed = 7;
    o.lang = "en";
    auto app = std::make_unique<app::App>(o);
    if (!app->OpenWindow() || !app->Start()) {
      state.SkipWithError("no window");
      break;
    }
    for (int i = 0; i < 10 && !game::GameFlags::GAMESTART; ++i) app->Frame();
    app->Frame();
    state.PauseTiming();
    app.reset();
    ForgetProcessState();
    state.ResumeTiming();
  }
  Cleanup(dir);
}
BENCHMARK(BM_WindowStartUp)->Unit(benchmark::kMillisecond);
