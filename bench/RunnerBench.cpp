#include <benchmark/benchmark.h>

#include <vector>

#include "LateGame.h"
#include "backend/sdl/SdlRenderer.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/challenges/runner/Gamemanager.h"
#include "game/challenges/runner/RunnerEntry.h"
#include "game/challenges/runner/RunnerSceneBuilder.h"
#include "game/challenges/runner/taptooostart.h"
#include "game/state/PlayerProgress.h"

// The runner challenge at its heaviest: the longest run the saves allow (4,100 units, 50
// distance upgrades on the top animal), the most animals on the track (300) and the most
// catches (100), ridden home from the turn while the loop looks for catches every frame.
namespace {

using game::runner::RunnerCourse;

struct Heaviest {
  std::unique_ptr<app::App> app;
  bench::fs::path dir;
  RunnerCourse snapshot;  // the course just after the turn
};

Heaviest StartHeaviestRun(benchmark::State& state) {
  Heaviest h;
  h.dir = bench::PrepareSave();
  h.app = bench::StartGame(h.dir);
  if (!h.app) {
    state.SkipWithError("the game did not start");
    return h;
  }
  game::PlayerProgress::Get().getMaxBuildLv = 50;
  engine::PlayerPrefs::SetInt("lengthcount", 50);
  engine::PlayerPrefs::SetInt("sizecount", 100);
  engine::PlayerPrefs::SetInt("newplay", 1);
  engine::Engine::Instance().LoadScene(game::runner::kRunnerSceneName);
  h.app->Frame();
  auto* start = game::runner::taptooostart::Instance();
  auto* gm = game::runner::Gamemanager::Instance();
  if (!start || !gm) {
    state.SkipWithError("the runner scene did not load");
    return h;
  }
  start->tt();
  for (int i = 0; i < 20000 && gm->course.phase != RunnerCourse::Phase::Back; ++i) h.app->Frame();
  // A second on, the rider rides home at full pace with the loop out.
  for (int i = 0; i < 70; ++i) h.app->Frame();
  const RunnerCourse& c = gm->course;
  if (c.phase != RunnerCourse::Phase::Back || c.distance != game::runner::RunnerRules::kMaxLength ||
      c.animals.size() != static_cast<size_t>(game::runner::RunnerRules::kMaxSpawned) ||
      c.cap != game::runner::RunnerRules::kMaxCatches) {
    state.SkipWithError("the run is not the heaviest one");
    return h;
  }
  h.snapshot = c;
  state.counters["length"] = c.distance;
  state.counters["animals"] = static_cast<double>(c.animals.size());
  state.counters["cap"] = c.cap;
  return h;
}

// Back to just after the turn every so often, so that every measured frame rides a full track
// rather than a finished run.
void Rewind(benchmark::State& state, int& frames, const RunnerCourse& snapshot) {
  if (++frames % 2048 != 0) return;
  state.PauseTiming();
  game::runner::Gamemanager::Instance()->course = snapshot;
  state.ResumeTiming();
}

void Finish(Heaviest& h) {
  h.app.reset();
  bench::Cleanup(h.dir);
}

}  // namespace

// One frame of game work (headless) of the heaviest run.
static void BM_RunnerFrame(benchmark::State& state) {
  Heaviest h = StartHeaviestRun(state);
  if (!h.app || h.snapshot.animals.empty()) return Finish(h);
  int frames = 0;
  for (auto _ : state) {
    h.app->Frame();
    Rewind(state, frames, h.snapshot);
  }
  Finish(h);
}
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMicrosecond);

// The same run drawn by the software renderer at a phone's size, a frame of play between draws.
static void BM_RenderRunner(benchmark::State& state) {
  Heaviest h = StartHeaviestRun(state);
  if (!h.app || h.snapshot.animals.empty()) return Finish(h);
  auto r = backend::SdlRenderer::CreateOffscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!r) {
    state.SkipWithError("no software renderer");
    return Finish(h);
  }
  auto& e = engine::Engine::Instance();
  for (int i = 0; i < 30; ++i) {  // textures and glyphs are made on the first frames
    h.app->Frame();
    r->Draw(e);
  }
  const long redrawsBefore = r->meshes().cacheRedraws();
  int frames = 0;
  for (auto _ : state) {
    h.app->Frame();
    r->Draw(e);
    Rewind(state, frames, h.snapshot);
  }
  state.counters["drawCalls"] = static_cast<double>(r->painter().drawCalls());
  state.counters["cacheRedraws"] =
      benchmark::Counter(static_cast<double>(r->meshes().cacheRedraws() - redrawsBefore), benchmark::Counter::kAvgIterations);
  r.reset();
  Finish(h);
}
BENCHMARK(BM_RenderRunner)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
