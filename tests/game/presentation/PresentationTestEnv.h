#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "backend/null/NullAudio.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "game/presentation/DeviceLanguage.h"
#include "game/presentation/Localization.h"
#include "game/state/XMLFileMgr.h"
#include "../../support/GameReset.h"
#include "../../support/TestFolder.h"

namespace game::test {

// A fresh run for the presentation services: an empty data folder with its own preference
// store and log, a clean engine with one empty scene, and the recording sound output.
class PresentationTestEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWholeGame();
    folder_.emplace("presentation");
    dir_ = folder_->path();
    ASSERT_TRUE(engine::DataFolder::Set(dir_));
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir_ / "prefs.db"));
    engine::SetLogToStderr(false);
    engine::SetLogFile(dir_ / "log.txt");
    auto& e = engine::Engine::Instance();
    e.Reset();
    e.SetBackend(nullptr);
    e.SetAudio(&audio);
    e.RegisterScene("Test", [](engine::Scene&) {});
    e.LoadScene("Test");
    ResetTexts();
  }

  void TearDown() override {
    auto& e = engine::Engine::Instance();
    e.Reset();
    e.SetAudio(nullptr);
    ResetTexts();
    XMLFileMgr::SystemLanguage = nullptr;  // as an unconnected run, for the tests after this one
    engine::Resources::SetAssetsDir(TINYARK_ASSETS_DIR);
    engine::PlayerPrefs::Store().Close();
    engine::SetLogToStderr(true);
    folder_.reset();
  }

  static void ResetTexts() {
    DeviceLanguage::SetOverride("");
    Localization::Reset();
    XMLFileMgr::dictionary.clear();
    XMLFileMgr::isLoaded = false;
  }

  engine::Engine& E() { return engine::Engine::Instance(); }
  engine::Scene& S() { return *E().GetScene("Test"); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) E().Step(dt);
  }

  // Writes a file below the data folder (used as an assets folder by the text tests).
  void WriteFile(const std::filesystem::path& relative, const std::string& content) {
    const auto path = dir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  const std::filesystem::path& DataDir() const { return dir_; }

  std::string LogText() const {
    std::ifstream in(dir_ / "log.txt");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  backend::NullAudio audio;

 private:
  std::optional<::TestFolder> folder_;  // a new one at each SetUp
  std::filesystem::path dir_;
};

}  // namespace game::test
