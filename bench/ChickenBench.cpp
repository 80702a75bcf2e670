#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "backend/sdl/SdlRenderer.h"
#include "engine/Input.h"
#include "game/challenges/chicken/Blade.h"
#include "game/challenges/chicken/BladeController.h"
#include "game/challenges/chicken/ChickenGameManager.h"
#include "game/challenges/chicken/ChickenSave.h"
#include "game/challenges/chicken/ChickenScene.h"
#include "game/challenges/chicken/LevelGenerator.h"

using namespace bench;

namespace {

// The chicken game on the tallest tower a saved level can ask for (an absurd "Last Level" loads
// clamped), the animal holding on and cutting through every line on its way down: the bonus is
// kept burning so that obstacles are cut too and the run never ends. Near the foot the tower is
// built again, outside the measurement.
struct TallestTower {
  fs::path dir;
  std::unique_ptr<app::App> app;
  game::ChickenGameManager* game = nullptr;

  bool Start() {
    dir = PrepareSave();
    app = StartGame(dir);
    if (!app) return false;
    engine::PlayerPrefs::SetInt("Last Level", 2000000000);
    engine::PlayerPrefs::SetInt("NewPlayerStep6", 1);
    if (!engine::Engine::Instance().LoadScene(game::kChickenScene)) return false;
    for (int i = 0; i < 3; ++i) app->Frame();
    game = game::ChickenGameManager::instance;
    if (!game || game->generator->layout().rings() != game::ChickenSave::kMaxLevel + 8) return false;
    game->bonusTimer = 1e9f;
    game->blade->bonus = true;
    MidTower();
    Hold();
    return true;
  }
  // Halfway down, where most of a run is spent.
  void MidTower() {
    game->controller->rb->localPosition.y = game->generator->layout().startHeight() / 2;
    for (int i = 0; i < 40; ++i) app->Frame();  // the rings round it shown
  }
  void Hold() {
    engine::Engine::Instance().input().Queue(engine::Input::Kind::Down, {0, 0});
    app->Frame();
  }
  bool NearTheFoot() const { return game->controller->height() < 60; }
  void BuildAgain() {
    game->generator->GenerateLevel();
    for (int i = 0; i < 3; ++i) app->Frame();
    MidTower();
  }
  ~TallestTower() {
    app.reset();
    Cleanup(dir);
  }
};

}  // namespace

// Game work of one frame: the physics steps, the contacts against the tower, the falling lines,
// the HUD, headless.
static void BM_ChickenTallestTowerFrame(benchmark::State& state) {
  TallestTower t;
  if (!t.Start()) {
    state.SkipWithError("the chicken scene did not start on the tallest tower");
    return;
  }
  const int before = t.game->points;
  long frames = 0;
  for (auto _ : state) {
    t.app->Frame();
    ++frames;
    if (t.NearTheFoot()) {
      state.PauseTiming();
      t.BuildAgain();
      state.ResumeTiming();
    }
  }
  state.counters["rings"] = t.game->generator->layout().rings();
  state.counters["cutsPerFrame"] = static_cast<double>(t.game->points - before) / static_cast<double>(frames);
}
BENCHMARK(BM_ChickenTallestTowerFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn by the software renderer at a phone's size.
static void BM_ChickenTallestTowerRender(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  TallestTower t;
  auto r = t.Start() ? backend::SdlRenderer::CreateOffscreen(width, height) : nullptr;
  if (!r) {
    state.SkipWithError(t.game ? "no software renderer" : "the chicken scene did not start on the tallest tower");
    return;
  }
  auto& e = engine::Engine::Instance();
  for (int i = 0; i < 30; ++i) {  // textures and glyphs are made on the first frames
    t.app->Frame();
    r->Draw(e);
  }
  const long redrawsBefore = r->meshes().cacheRedraws();
  for (auto _ : state) {
    t.app->Frame();
    r->Draw(e);
    if (t.NearTheFoot()) {
      state.PauseTiming();
      t.BuildAgain();
      state.ResumeTiming();
    }
  }
  state.counters["triangles"] = static_cast<double>(r->meshes().lastTriangles());
  // How often the renderer's cached largest mesh had to be drawn again.
  state.counters["cacheRedraws"] =
      benchmark::Counter(static_cast<double>(r->meshes().cacheRedraws() - redrawsBefore), benchmark::Counter::kAvgIterations);
  r->Screenshot("/tmp/chicken" + std::to_string(width) + ".png");
}
BENCHMARK(BM_ChickenTallestTowerRender)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
