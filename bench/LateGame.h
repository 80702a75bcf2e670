#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/App.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/Localization.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerUserInfo.h"
#include "../tests/game/flow/ProcessState.h"

// A late player's game for the benchmarks: a full board, a full planet, automatic merging on.
namespace bench {

namespace fs = std::filesystem;
using game::DataManager;

// The top player level of the shipped tables: 13 slots and 9 runners.
constexpr int kPlayerLevel = 120;
constexpr int kSlots = 13;
constexpr int kRunners = 9;

// Everything a new process would not have: parsed tables, record stores, texts, flags.
inline void ForgetProcessState() {
  engine::Engine::Instance().Reset();
  // A game started by the benchmark in a child process must be able to take the folder.
  engine::DataFolder::Unlock();
  game::Localization::Reset();
  game::test::ResetStateCaches();
  game::test::ResetFlowFlags();
}

inline std::unique_ptr<app::App> StartGame(const fs::path& dir, const std::string& lang = "en") {
  app::Options o;
  o.headless = true;
  o.dataDir = dir.string();
  o.seed = 7;
  o.lang = lang;
  auto app = std::make_unique<app::App>(o);
  if (!app->Start()) return nullptr;
  for (int i = 0; i < 10 && !game::GameFlags::GAMESTART; ++i) app->Frame();
  // The first frame in which the player can touch the board.
  app->Frame();
  return app;
}

// A save of a late player (with `withLesson`, one whose boosts lesson is about to open): every slot holds an animal of its own level (so nothing merges
// away), the first nine run on the planet, and automatic merging has time left.
inline fs::path PrepareSave(bool withLesson = false) {
  std::string pattern = (fs::temp_directory_path() / "tinyark-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  const fs::path dir = pattern;
  engine::SetLogToStderr(false);
  engine::Clock::SetManual(1772445600.0);
  {
    app::Options o;
    o.headless = true;
    o.dataDir = dir.string();
    app::App app(o);
    if (!app.Start()) return {};
    game::ManagerUserInfo::SetDataByKey("prelude_watched", 1);
    for (int i = 0; i < 10 && !game::GameFlags::GAMESTART; ++i) app.Frame();
    for (int id = 0; id < kSlots; ++id)
      game::ManagerBlock::SetBlockXmlData({id, "1", id + 1, id < kRunners ? 1 : 0});
    game::ManagerUserInfo::SetDataByKey("Level", kPlayerLevel);
    // Past the tutorial, which keeps animals off the planet until its merge lesson.
    game::ManagerUserInfo::SetDataByKey("NewPlayer", 1);
    for (int step = 0; step <= 5; ++step) game::ManagerUserInfo::SetDataByKey("NewPlayerStep" + std::to_string(step), 1);
    // The later lessons too, so that the frame shows the board and not a lesson's mask.
    if (!withLesson)
      for (const char* lesson : {"NewPlayerExtraBoosts", "NewPlayerExtraMist", "NewPlayerExtraShop"})
        game::ManagerUserInfo::SetDataByKey(lesson, 1);
    game::ManagerUserInfo::SetDataByKey("GetMaxBuildLv", kSlots);
    game::ManagerUserInfo::SetDataByKey("BuffAutoMergeTime", 1800.0f);
    engine::PlayerPrefs::Save();
  }
  ForgetProcessState();
  return dir;
}

inline void Cleanup(const fs::path& dir) {
  ForgetProcessState();
  engine::Clock::UseSystem();
  std::error_code ec;
  fs::remove_all(dir, ec);
}


}  // namespace bench
