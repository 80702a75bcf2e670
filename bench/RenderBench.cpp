#include <benchmark/benchmark.h>

#include <string>

#include "LateGame.h"
#include "backend/sdl/SdlRenderer.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "game/challenges/capture/GameController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// A screen like the main one: a background canvas, a planet of 2,000 triangles and 300 UI nodes
// (rounded panels, sprites, nine-sliced buttons, bars and texts).
void BuildScreen(engine::Scene& s) {
  engine::Node* cam = s.AddRoot("Main Camera");
  cam->localPosition = {0, 0, 10};
  cam->AddComponent<engine::Camera>();
  engine::Node* planet = s.AddRoot("Planet");
  planet->localPosition = {0, 1.5f, 0};
  planet->localScale = glm::vec3(4.0f);
  auto* mr = planet->AddComponent<engine::MeshRenderer>();
  mr->mesh = engine::Mesh::Sphere(25, 40);  // 2,000 triangles
  mr->tint = engine::Color::Rgb(90, 170, 80);

  auto canvas = [&](const char* name, int order) {
    engine::Node* c = s.AddRoot(name, true);
    c->rect.anchorMin = {0, 0};
    c->rect.anchorMax = {1, 1};
    c->rect.sizeDelta = {0, 0};
    c->AddComponent<engine::Canvas>()->sortingOrder = order;
    return c;
  };
  canvas("Back", -1)->AddComponent<engine::Image>()->color = engine::Color::Rgb(40, 60, 110);
  engine::Node* hud = canvas("Hud", 0);
  int made = 1;  // the background
  for (int row = 0; made < 300; ++row) {
    engine::Node* panel = hud->AddUIChild("Row" + std::to_string(row));
    panel->localPosition = {0, 560.0f - row * 60.0f, 0};
    panel->rect.sizeDelta = {700, 56};
    auto* bg = panel->AddComponent<engine::Image>();
    bg->shape = engine::Image::Shape::RoundRect;
    bg->color = {1, 1, 1, 0.3f};
    ++made;
    for (int k = 0; k < 5 && made < 300; ++k, ++made) {
      engine::Node* n = panel->AddUIChild("Item" + std::to_string(k));
      n->localPosition = {-280.0f + k * 140, 0, 0};
      n->rect.sizeDelta = {120, 50};
      switch ((row + k) % 4) {
        case 0: n->AddComponent<engine::Image>()->sprite = "animal/" + std::to_string(1 + (row * 5 + k) % 50); break;
        case 1: n->AddComponent<engine::Image>()->sprite = "ui/button_green"; break;
        case 2: {
          auto* t = n->AddComponent<engine::Text>();
          t->SetText("12." + std::to_string(k) + "K");
          t->outlineColor = {0, 0, 0, 1};
          break;
        }
        default: {
          auto* bar = n->AddComponent<engine::Image>();
          bar->sprite = "ui/bar_fill";
          bar->type = engine::Image::Type::Filled;
          bar->fillAmount = 0.6f;
        }
      }
    }
  }
}
}  // namespace

// One frame of that screen drawn by the software renderer into a 720 x 1280 canvas in memory.
static void BM_RenderFrameSoftware(benchmark::State& state) {
  engine::SetLogToStderr(false);
  auto& e = engine::Engine::Instance();
  e.Reset();
  e.SetBackend(nullptr);
  e.SetAudio(nullptr);
  e.RegisterScene("RenderBench", BuildScreen);
  e.LoadScene("RenderBench");
  e.Step(1.0f / 60.0f);
  auto r = backend::SdlRenderer::CreateOffscreen(720, 1280);
  if (!r) {
    state.SkipWithError("no software renderer");
    return;
  }
  r->Draw(e);  // textures and glyphs are made on the first frame
  for (auto _ : state) r->Draw(e);
  state.counters["drawCalls"] = static_cast<double>(r->painter().drawCalls());
  e.Reset();
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond);

// The real main screen of a late player (full board, nine runners on the planet, automatic
// merging) drawn by the software renderer at a phone's size; the game runs a frame between
// draws, so that the planet turns and the runners move as they do on screen.
static void RenderMainScene(benchmark::State& state, bool withLesson) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const bench::fs::path dir = bench::PrepareSave(withLesson);
  auto app = bench::StartGame(dir);
  auto r = app ? backend::SdlRenderer::CreateOffscreen(width, height) : nullptr;
  if (!r) {
    state.SkipWithError(app ? "no software renderer" : "the game did not start");
    bench::Cleanup(dir);
    return;
  }
  auto& e = engine::Engine::Instance();
  for (int i = 0; i < 30; ++i) {  // textures and glyphs are made on the first frames
    app->Frame();
    r->Draw(e);
  }
  const long redrawsBefore = r->meshes().cacheRedraws(), patchesBefore = r->meshes().cachePatches();
  for (auto _ : state) {
    app->Frame();
    r->Draw(e);
  }
  state.counters["drawCalls"] = static_cast<double>(r->painter().drawCalls());
  state.counters["planetRedraws"] = benchmark::Counter(static_cast<double>(r->meshes().cacheRedraws() - redrawsBefore), benchmark::Counter::kAvgIterations);
  state.counters["planetPatches"] = benchmark::Counter(static_cast<double>(r->meshes().cachePatches() - patchesBefore), benchmark::Counter::kAvgIterations);
  r.reset();
  app.reset();
  bench::Cleanup(dir);
}
static void BM_RenderMainScene(benchmark::State& state) { RenderMainScene(state, false); }
BENCHMARK(BM_RenderMainScene)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
// The same screen while a later lesson's dialog and mask cover it.
static void BM_RenderMainSceneLesson(benchmark::State& state) { RenderMainScene(state, true); }
BENCHMARK(BM_RenderMainSceneLesson)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The capture game's board in play (81 pots, their stones, the animal) drawn by the software
// renderer at a phone's size.
static void BM_RenderCaptureScene(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const bench::fs::path dir = bench::PrepareSave();
  auto app = bench::StartGame(dir);
  auto& e = engine::Engine::Instance();
  auto r = app && e.LoadScene("CaptureAnimal") ? backend::SdlRenderer::CreateOffscreen(width, height) : nullptr;
  game::GameController* gc = game::GameController::Instance();
  if (!r || !gc) {
    state.SkipWithError(!app ? "the game did not start" : !gc ? "the capture scene did not load" : "no software renderer");
    bench::Cleanup(dir);
    return;
  }
  gc->StartGame();
  for (int i = 0; i < 60; ++i) {  // past the opening curtain; textures and glyphs are made
    app->Frame();
    r->Draw(e);
  }
  for (auto _ : state) {
    app->Frame();
    r->Draw(e);
  }
  state.counters["drawCalls"] = static_cast<double>(r->painter().drawCalls());
  r.reset();
  app.reset();
  bench::Cleanup(dir);
}
BENCHMARK(BM_RenderCaptureScene)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
