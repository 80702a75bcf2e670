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
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"

namespace {

// The headless game on a fresh data folder, started as far as its main scene.
class HeadlessGame {
 public:
  // level and highest animal level saved before the start: a level-20 player has a big board,
  // and from animal level 8 on every merge also counts for the daily quests.
  explicit HeadlessGame(int level = 1, int maxBuildLv = 1) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tinyark-merge-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    engine::SetLogToStderr(false);
    engine::PlayerPrefs::Open(dir_ / "prefs.sqlite");
    game::ManagerUserInfo::SetDataByKey("prelude_watched", 1);
    game::ManagerUserInfo::SetDataByKey("Level", level);
    game::ManagerUserInfo::SetDataByKey("GetMaxBuildLv", maxBuildLv);
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Store().Close();
    app::Options o;
    o.headless = true;
    o.dataDir = dir_.string();
    o.seed = 7;
    o.lang = "en";
    game::GameFlags::GAMESTART = false;
    app_ = std::make_unique<app::App>(o);
    ok_ = app_->Start();
    for (int i = 0; i < 10 && ok_ && !game::GameFlags::GAMESTART; ++i) app_->Frame();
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

// One merge of two level-1 animals on a full board with the quests unlocked, with every save it
// makes: both block records, the quest progress, the experience and level of the player, all in
// the commit that ends the frame.
static void BM_Merge(benchmark::State& state) {
  // One game for every run the benchmark library makes of this function.
  static HeadlessGame g(20, 10);
  if (!g.ok()) {
    state.SkipWithError("the main scene did not start");
    return;
  }
  game::BlocksManager& board = *game::BlocksManager::Instance();
  // The level's whole board, every slot holding an animal.
  for (int guard = 0; guard < 20 && board.UsableSlotCount() < game::PlayerProgress::Get().MaxBlocksOfLevel; ++guard)
    board.CreateBlock(std::nullopt);
  for (size_t i = 2; i < board.Blocks.size(); ++i)
    if (board.Blocks[i] && !board.Blocks[i]->isBlockBlock && !board.Blocks[i]->animal)
      board.CreateBuilding(board.Blocks[i], static_cast<int>(i), 3);
  g.Frame();
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 2; ++i) {
      game::BlocksManager::DestroyAnimal(board.Blocks[i]);
      board.CreateBuilding(board.Blocks[i], i, 1);
    }
    g.Frame();
    game::Animal* dropped = board.Blocks[0]->animal;
    game::Animal* target = board.Blocks[1]->animal;
    state.ResumeTiming();
    dropped->DoMerge(target, -1);
    engine::PlayerPrefs::Save();
  }
  state.counters["slots"] = static_cast<double>(board.Blocks.size());
}
BENCHMARK(BM_Merge)->Unit(benchmark::kMicrosecond);
