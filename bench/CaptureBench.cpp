#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "game/challenges/capture/CaptureBoard.h"
#include "game/challenges/capture/GameController.h"
#include "game/challenges/capture/Helper.h"

using namespace bench;

// One frame of the capture scene while a game is played (the animal hopping now and then).
static void BM_CaptureSceneFrame(benchmark::State& state) {
  const fs::path dir = PrepareSave();
  auto app = StartGame(dir);
  if (!app || !engine::Engine::Instance().LoadScene("CaptureAnimal")) {
    state.SkipWithError("the capture scene did not load");
    return;
  }
  for (int i = 0; i < 3; ++i) app->Frame();
  game::GameController* gc = game::GameController::Instance();
  if (!gc) {
    state.SkipWithError("the capture scene has no controller");
    return;
  }
  gc->StartGame();
  for (auto _ : state) app->Frame();
  app.reset();
  Cleanup(dir);
}
BENCHMARK(BM_CaptureSceneFrame)->Unit(benchmark::kMicrosecond);

// One turn's rules: the tap, the distance map filled again and the animal's step.
static void BM_CaptureTurn(benchmark::State& state) {
  engine::Random::Seed(3);
  game::CaptureBoard board(1);
  for (auto _ : state) {
    state.PauseTiming();
    board.StartGame();
    state.ResumeTiming();
    benchmark::DoNotOptimize(board.Select({0, 0}));
  }
}
BENCHMARK(BM_CaptureTurn)->Unit(benchmark::kMicrosecond);

// The distance map alone on an open board and on a crowded one.
static void BM_CaptureDistanceMap(benchmark::State& state) {
  std::vector<game::Cell> blocked;
  for (int i = 0; i < state.range(0); ++i) blocked.push_back({(i * 7) % 8, (i * 5) % 8});
  game::KV::TileMap map{};
  for (auto _ : state) {
    game::KV::Helper::InitMap(map, blocked);
    benchmark::DoNotOptimize(map);
  }
}
BENCHMARK(BM_CaptureDistanceMap)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);
