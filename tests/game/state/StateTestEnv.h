#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "StateCaches.h"
#include "../../support/GameReset.h"
#include "../../support/TestFolder.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerAnimals.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerBuff.h"
#include "game/state/ManagerBuild.h"
#include "game/state/ManagerTask.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/UnitSuffixes.h"
#include "game/state/XMLFileMgr.h"

namespace game::test {

// A fresh process as far as the game state goes: an empty data folder with its own preference
// store and log, the fixture tables as the assets, and every cache of the state layer emptied.
class StateTestEnv : public ::testing::Test {
 public:
  static void ResetStore(RecordFile& store) { ForgetRecordStore(store); }

 protected:
  static std::filesystem::path Fixtures() { return std::filesystem::path(TINYARK_SOURCE_DIR) / "tests/game/state/fixtures"; }

  void SetUp() override {
    ResetWholeGame();
    folder_.emplace("state");
    dir_ = folder_->path();
    ASSERT_TRUE(engine::DataFolder::Set(dir_));
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir_ / "prefs.db"));
    engine::SetLogToStderr(false);
    engine::SetLogFile(dir_ / "log.txt");
    engine::Resources::SetAssetsDir(Fixtures());
    ResetState();
  }

  void TearDown() override {
    ResetState();
    engine::PlayerPrefs::Store().Close();
    engine::Resources::SetAssetsDir(TINYARK_ASSETS_DIR);
    engine::SetLogToStderr(true);
    folder_.reset();
  }

  static void ResetState() { ResetStateCaches(); }

  const std::filesystem::path& DataDir() const { return dir_; }

  std::string LogText() const {
    std::ifstream in(dir_ / "log.txt");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::optional<::TestFolder> folder_;  // a new one at each SetUp
  std::filesystem::path dir_;
};

}  // namespace game::test
