#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "LocalService.h"
#include "game/flow/CarGameManager.h"
#include "game/state/GameFlags.h"
#include "game/tracking/CnorvaCPE.h"
#include "game/tracking/MoreGame.h"
#include "platform/Http.h"

using namespace bench;

// One frame of the late main scene with the cross-promotion banner and the offer card cycling
// their pictures from the local service: what the services add to a frame once answered.
static void BM_MainSceneFrameWithPromotion(benchmark::State& state) {
  tools::LocalService service(TINYARK_SERVICE_FIXTURES);
  const fs::path dir = PrepareSave();
  if (!service.Start()) {
    state.SkipWithError("the local service did not start");
    return;
  }
  app::Options o;
  o.headless = true;
  o.dataDir = dir.string();
  o.seed = 7;
  o.lang = "en";
  o.serviceUrl = service.url();
  auto app = std::make_unique<app::App>(o);
  if (!app->Start()) {
    state.SkipWithError("the game did not start");
    return;
  }
  for (int i = 0; i < 10 && !game::GameFlags::GAMESTART; ++i) app->Frame();
  for (int i = 0; i < 3; ++i) {
    platform::Http::Instance().WaitAll(8);
    app->Frame();
  }
  if (game::CnorvaCPE* cpe = game::CnorvaCPE::Instance()) cpe->CloseRewardPanel();
  const game::MoreGame* banner = game::MoreGame::Instance();
  if (!banner || !banner->shown()) {
    state.SkipWithError("the banner did not show");
    return;
  }
  for (auto _ : state) app->Frame();
  app.reset();
  Cleanup(dir);
}
BENCHMARK(BM_MainSceneFrameWithPromotion)->Unit(benchmark::kMicrosecond);
