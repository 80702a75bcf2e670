#include <benchmark/benchmark.h>

#include <cmath>

#include "backend/sdl/TwirlPass.h"

namespace {
// The twirl of one frame, as the era change's mask runs it for two seconds.
void BM_TwirlFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  backend::Bitmap frame(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) frame.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90, 255};
  engine::ScreenEffects::Twirl t;
  const float a = 2.0f;
  t.rotation = glm::mat2(std::cos(a), std::sin(a), -std::sin(a), std::cos(a));
  t.centerRadius = {0.5f, 0.5f, 0.6f, 0.6f};
  for (auto _ : state) benchmark::DoNotOptimize(backend::TwirlPass::Apply(frame, t));
}
BENCHMARK(BM_TwirlFrame)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
}  // namespace
