#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "game/board/Animal.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CarGameManager.h"
#include "game/state/ManagerUserInfo.h"

namespace {

// The headless game on a fresh data folder, started as far as its main scene.
class HeadlessGame {
 public:
  HeadlessGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tinyark-merge-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    engine::SetLogToStderr(false);
    engine::PlayerPrefs::Open(dir_ / "prefs.sqlite");
    game::ManagerUserInfo::SetDataByKey("prelude_watched", 1);
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Store().Close();
    app::Options o;
    o.headless = true;
    o.dataDir = dir_.string();
    o.seed = 7;
    o.lang = "en";
    game::CarGameManager::GAMESTART = false;
    app_ = std::make_unique<app::App>(o);
    ok_ = app_->Start();
    for (int i = 0; i < 10 && ok_ && !game::CarGameManager::GAMESTART; ++i) app_->Frame();
    ok_ = ok_ && game::BlocksManager::Instance() && game::BlocksManager::Instance()->Blocks.size() >= 2;
  }
  ~HeadlessGame() {
    app_.reset();
    engine::Engine::Instance().Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  bool ok() const { return ok_; }
  void Frame() { app_->Frame(); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<app::App> app_;
  bool ok_ = false;
};

}  // namespace

// One merge of two level-1 animals, with every save it makes: both block records, the highest
// level, the experience and level of the player.
static void BM_Merge(benchmark::State& state) {
  // One game for every run the benchmark library makes of this function.
  static HeadlessGame g;
  if (!g.ok()) {
    state.SkipWithError("the main scene did not start");
    return;
  }
  game::BlocksManager& board = *game::BlocksManager::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 2; ++i) {
      board.Blocks[i]->DestroyAnimal();
      board.CreateBuilding(board.Blocks[i], i, 1);
    }
    g.Frame();
    game::Animal* dropped = board.Blocks[0]->animal;
    game::Animal* target = board.Blocks[1]->animal;
    state.ResumeTiming();
    dropped->DoMerge(target, -1);
  }
}
BENCHMARK(BM_Merge)->Unit(benchmark::kMicrosecond);
