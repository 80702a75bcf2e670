#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/ScriptDriver.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/flow/CarGameManager.h"
#include "game/presentation/Localization.h"
#include "game/state/GameFlags.h"
#include "platform/Tracking.h"
#include "game/state/ManagerUserInfo.h"
#include "flow/ProcessState.h"
#include "state/StateTestEnv.h"

namespace game::test {

// A headless main scene as the game starts it: the real App start-up (launcher, then
// "mainScene") on a temporary data folder, seed 7, a manual wall clock at a fixed moment and
// the null front end. Tables come from the state tests' fixtures unless a test asks for the
// shipped ones (override UseShippedTables). The other asset folders (texts, sounds) are the
// shipped ones.
//
// Use: write saves first (ManagerUserInfo / PlayerPrefs), then StartMainScene(); drive with
// Frames/Wait or with Run("press mainShopBuyBtn") through the script driver; RestartApp()
// simulates leaving and starting the game again on the same data folder. By default the player
// has just finished the tutorial, with the starting gift (20000 coins) to spend and every later
// lesson seen; PastTheTutorial(false) takes the gift away, NewPlayer() starts from nothing.
class MainSceneFixture : public StateTestEnv {
 protected:
  static constexpr uint32_t kSeed = 7;
  // 2026-03-02 10:00:00 UTC.
  static constexpr double kStartClock = 1772445600.0;
  static constexpr float kFrame = app::App::kFrame;

  virtual bool UseShippedTables() const { return false; }

  void SetUp() override {
    StateTestEnv::SetUp();
    engine::Clock::SetManual(kStartClock);
    BuildAssetsOverlay();
    // Texts read by an earlier test may come from another assets folder.
    Localization::Reset();
    platform::Tracking::Instance().Clear();
    ResetProcessState();
    // The same store file the App opens, so that saves written before the start are seen.
    ASSERT_TRUE(engine::PlayerPrefs::Open(DataDir() / "prefs.sqlite"));
    ManagerUserInfo::SetDataByKey("prelude_watched", 1);
    PastTheTutorial(true);
  }

  static void PastTheTutorial(bool withGift) {
    for (const char* key : {"NewPlayer", "NewPlayerStep0", "NewPlayerStep1", "NewPlayerStep2", "NewPlayerStep3",
                            "NewPlayerStep4", "NewPlayerStep5", "NewPlayerExtraBoosts", "NewPlayerExtraMist",
                            "NewPlayerExtraShop"})
      ManagerUserInfo::SetDataByKey(key, 1);
    ManagerUserInfo::SetDataByKey("Coins", std::string(withGift ? "20000" : "0"));
    ManagerUserInfo::SetDataByKey("CoinsUnit", 0);
  }
  // A first play: no lesson seen, no coins.
  static void NewPlayer() {
    for (const char* key : {"NewPlayer", "NewPlayerStep0", "NewPlayerStep1", "NewPlayerStep2", "NewPlayerStep3",
                            "NewPlayerStep4", "NewPlayerStep5", "NewPlayerExtraBoosts", "NewPlayerExtraMist",
                            "NewPlayerExtraShop"})
      ManagerUserInfo::SetDataByKey(key, 0);
    ManagerUserInfo::SetDataByKey("Coins", std::string("0"));
  }

  void TearDown() override {
    app_.reset();
    engine::Engine::Instance().Reset();
    engine::Clock::UseSystem();
    std::error_code ec;
    std::filesystem::remove_all(assets_, ec);
    StateTestEnv::TearDown();
  }

  // Starts the game and runs frames until the main scene has started (its first Update ran).
  void StartMainScene() {
    engine::PlayerPrefs::Save();
    app::Options o;
    o.headless = true;
    o.dataDir = DataDir().string();
    o.seed = kSeed;
    o.lang = "en";
    o.serviceUrl = serviceUrl;
    app_ = std::make_unique<app::App>(o);
    ASSERT_TRUE(app_->Start());
    for (int i = 0; i < 10 && !GameFlags::GAMESTART; ++i) app_->Frame();
    ASSERT_TRUE(GameFlags::GAMESTART) << "the main scene did not start";
    ASSERT_NE(CarGameManager::Instance(), nullptr);
  }

  // Quits (saving) and starts again on the same data folder, as a new process would.
  void RestartApp() {
    app_.reset();
    engine::Engine::Instance().Reset();
    ResetState();
    ResetProcessState();
    ASSERT_TRUE(engine::PlayerPrefs::Open(DataDir() / "prefs.sqlite"));
    StartMainScene();
  }

  // As if the process were killed now: the next start sees only what is already on disk (the
  // preference store's committed entries and the record files), nothing the quit would save.
  void KillAndRestart() {
    namespace fs = std::filesystem;
    const fs::path prefs = DataDir() / "prefs.sqlite";
    const fs::path keep = DataDir().parent_path() / (DataDir().filename().string() + "-killed");
    fs::create_directories(keep);
    for (const char* suffix : {"", "-wal"}) {
      std::error_code ec;
      fs::remove(keep / ("prefs.sqlite" + std::string(suffix)), ec);
      fs::copy_file(prefs.string() + suffix, keep / ("prefs.sqlite" + std::string(suffix)), ec);
    }
    app_.reset();
    engine::Engine::Instance().Reset();
    engine::PlayerPrefs::Store().Close();
    for (const std::string suffix : {"", "-wal", "-shm"}) {
      std::error_code ec;
      fs::remove(prefs.string() + suffix, ec);
      if (suffix != "-shm") fs::copy_file(keep / ("prefs.sqlite" + suffix), prefs.string() + suffix, ec);
    }
    fs::remove_all(keep);
    ResetState();
    ResetProcessState();
    ASSERT_TRUE(engine::PlayerPrefs::Open(prefs));
    StartMainScene();
  }

  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) app_->Frame(dt);
  }
  // Runs whole frames for `seconds` of game time.
  void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // One driver command; fails the test on a bad line.
  void Run(const std::string& line) {
    app::ScriptDriver driver(*app_);
    std::string error;
    EXPECT_TRUE(driver.Execute(line, error)) << line << ": " << error;
  }

  app::App& App() { return *app_; }
  // The cross-promotion service of the next start (empty: none).
  std::string serviceUrl;
  CarGameManager& Game() { return *CarGameManager::Instance(); }
  engine::Scene& MainScene() { return *engine::Engine::Instance().GetScene("mainScene"); }
  engine::Node* Find(const std::string& name) { return MainScene().Find(name); }

  static void ResetProcessState() { ResetFlowFlags(); }

 private:
  // Shipped assets with the tables swapped for the fixture ones.
  void BuildAssetsOverlay() {
    const std::filesystem::path shipped = TINYARK_ASSETS_DIR;
    assets_ = DataDir().parent_path() / (DataDir().filename().string() + "-assets");
    std::filesystem::create_directories(assets_);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(shipped, ec)) {
      const std::string name = entry.path().filename().string();
      if (!UseShippedTables() && (name == "config" || name == "Config" || name == "data")) continue;
      std::filesystem::create_directory_symlink(entry.path(), assets_ / name, ec);
      if (ec) std::filesystem::create_symlink(entry.path(), assets_ / name, ec);
    }
    if (!UseShippedTables()) {
      std::filesystem::create_directory_symlink(Fixtures() / "config", assets_ / "config", ec);
      std::filesystem::create_directory_symlink(Fixtures() / "Config", assets_ / "Config", ec);
    }
    engine::Resources::SetAssetsDir(assets_);
  }

  std::filesystem::path assets_;
  std::unique_ptr<app::App> app_;
};

}  // namespace game::test
