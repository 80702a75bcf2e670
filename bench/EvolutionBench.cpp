/*
 * Measures one era change of the headless game, from a button press until the controller stops
 * evolving. A save is written once into a temporary folder, then each iteration starts a new game
 * on it, opens the decision page untimed and times the press and the frames after it. Engine, text
 * and game state is shared by the whole process, so it is cleared after each game is destroyed.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/App.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/flow/CarGameManager.h"
#include "game/flow/mist/RebornController.h"
#include "game/flow/mist/RebornPopup.h"
#include "game/presentation/Localization.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerUserInfo.h"
#include "../tests/game/flow/ProcessState.h"

namespace {

namespace fs = std::filesystem;

void ForgetProcessState() {
  engine::Engine::Instance().Reset();
  game::Localization::Reset();
  game::test::ResetStateCaches();
  game::test::ResetFlowFlags();
}

// A player at the end of the first era with a full board of four animals.
void WriteSave(const fs::path& dir) {
  app::Options o;
  o.headless = true;
  o.dataDir = dir.string();
  app::App app(o);
  if (!app.Start()) return;
  game::ManagerUserInfo::SetDataByKey("prelude_watched", 1);
  for (int i = 0; i < 10 && !game::GameFlags::GAMESTART; ++i) app.Frame();
  // The four levels are 8, 7, 6 and 5, all different, so no two animals form a pair to merge.
  for (int id = 0; id < 4; ++id) game::ManagerBlock::SetBlockXmlData({id, "1", 8 - id, 0});
  game::ManagerUserInfo::SetDataByKey("NewPlayer", 1);
  for (int step = 0; step <= 5; ++step) game::ManagerUserInfo::SetDataByKey("NewPlayerStep" + std::to_string(step), 1);
  game::ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 8);
  game::ManagerUserInfo::SetDataByKey("era_id", 1);
  game::ManagerUserInfo::SetDataByKey("mist_id", 105);
  engine::PlayerPrefs::Save();
}

}  // namespace

// From the decision page's evolve button to the next era's first interactive frame (the mask
// gone): the two fades and the interlude, stepped at 60 frames a second. Wall time is the game's
// own work; "waited_s" is what the player sees go by.
static void BM_EvolutionToTheNextEra(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "tinyark-bench-XXXXXX").string();
  // mkdtemp replaces the X's inside the string itself, so pattern holds the real folder name
  // afterwards.
  if (!mkdtemp(pattern.data())) return;
  const fs::path dir = pattern;
  engine::SetLogToStderr(false);
  engine::Clock::SetManual(1772445600.0);
  WriteSave(dir);
  ForgetProcessState();
  double waited = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app::Options o;
    o.headless = true;
    o.dataDir = dir.string();
    o.seed = 7;
    auto app = std::make_unique<app::App>(o);
    app->Start();
    for (int i = 0; i < 12; ++i) app->Frame();
    game::RebornController* reborn = game::RebornController::Instance();
    game::CarGameManager* gm = game::CarGameManager::Instance();
    if (!reborn || !gm || !reborn->rebornPopup) {
      state.SkipWithError("the main scene did not start");
      break;
    }
    reborn->rebornPopup->ShowOverview();
    reborn->rebornPopup->ShowDecision();
    engine::Node* button = engine::Engine::Instance().Find("BtnEvolve");
    state.ResumeTiming();

    button->GetComponent<engine::Button>()->Invoke();
    frames = 0;
    // A frame runs before the flag is first read; the cap of 2000, about 33 seconds of game time,
    // ends a run that never finishes.
    do {
      app->Frame();
      ++frames;
    } while (gm->evolving && frames < 2000);

    state.PauseTiming();
    // Overwritten each time, so the counters report the last iteration: 300 frames would give 5
    // seconds.
    waited = frames * app::App::kFrame;
    if (game::DataManager::CurEra() != 2) state.SkipWithError("the planet did not evolve");
    // The next iteration loads the same folder and must find era 1 and the four animals again, or
    // the check for era 2 would prove nothing.
    game::ManagerUserInfo::SetDataByKey("era_id", 1);
    for (int id = 0; id < 4; ++id) game::ManagerBlock::SetBlockXmlData({id, "1", 8 - id, 0});
    app.reset();
    ForgetProcessState();
    state.ResumeTiming();
  }
  state.counters["waited_s"] = waited;
  state.counters["frames"] = frames;
  engine::Clock::UseSystem();
  std::error_code ec;
  // With the error code a failed removal does not throw.
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_EvolutionToTheNextEra)->Unit(benchmark::kMillisecond);
