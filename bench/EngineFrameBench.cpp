/*
 * Times Engine::Step on a synthetic scene with no backend attached. The scene callback builds 40
 * roots with 49 children each and gives every child an Image. The engine is one shared instance,
 * so it is reset before and after, and one untimed step precedes the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"

namespace {
struct Spinner : engine::Component {
  void Update() override { node()->localPosition.x += 0.01f; }
};
// At 1/60 s a step, a routine resumes about once in 15 steps.
struct Waiter : engine::Component {
  void Start() override { StartRoutine(Loop()); }
  engine::Routine Loop() {
    while (true) co_await engine::WaitSeconds{0.25f};
  }
};
}  // namespace

// One frame over about 2,000 nodes: 500 updating components and 200 waiting routines.
static void BM_EngineFrame(benchmark::State& state) {
  engine::SetLogToStderr(false);
  auto& e = engine::Engine::Instance();
  e.Reset();
  e.SetBackend(nullptr);
  e.RegisterScene("Bench", [](engine::Scene& s) {
    for (int g = 0; g < 40; ++g) {
      engine::Node* group = s.AddRoot("group" + std::to_string(g), true);
      for (int i = 0; i < 49; ++i) {
        engine::Node* n = group->AddUIChild("n" + std::to_string(i));
        n->AddComponent<engine::Image>();
        // Runs from 0 to 1959 across the groups: child 10 of group 10 gets 500, the first Waiter;
        // from 700 on a node has only its Image.
        const int k = g * 49 + i;
        if (k < 500) n->AddComponent<Spinner>();
        else if (k < 700) n->AddComponent<Waiter>();
      }
    }
  });
  e.LoadScene("Bench");
  e.Step(1.0f / 60.0f);
  for (auto _ : state) e.Step(1.0f / 60.0f);
  e.Reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
