#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "../MainSceneFixture.h"
#include "engine/DataFolder.h"
#include "engine/Node.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/Purse.h"
#include "platform/PurchaseStore.h"

namespace game::test {

// The main scene on the shipped tables, a player at level 5 whose rewards are claimed, and
// the purchase stand-in initialised.
class MemberFixture : public MainSceneFixture {
 protected:
  bool UseShippedTables() const override { return true; }

  void SetUp() override {
    MainSceneFixture::SetUp();
    PastTheTutorial(false);
    ManagerUserInfo::SetDataByKey("Level", 5);
    ManagerUserInfo::SetDataByKey("recent_level_reward", 5);
    for (int k = 2; k <= 5; ++k) ManagerUserInfo::SetDataByKey("level_reward_claimed" + std::to_string(k), 1);
  }

  // Starts and runs until purchasing is initialised.
  void Start() {
    StartMainScene();
    Wait(0.5f);
    ASSERT_TRUE(Store().initialized());
  }
  void Restart() {
    RestartApp();
    Wait(0.5f);
  }
  // A day earlier than the fixture's clock, as the offline check would have left it.
  void LastLoginYesterday() {
    ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(static_cast<long long>(kStartClock) - 86400));
  }
  void LastLoginNow() {
    ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(static_cast<long long>(engine::Clock::Now())));
  }

  static platform::PurchaseStore& Store() { return platform::PurchaseStore::Instance(); }
  static double Diamonds() { return Purse::Get().diamond.number * std::pow(1000.0, Purse::Get().diamond.units); }
  static int Slots() { return BlocksManager::Instance() ? static_cast<int>(BlocksManager::Instance()->Blocks.size()) : -1; }
  // The runner limit of the level rewards claimed so far.
  static int LevelRunners() {
    return GameTables::Get().LevelMap.at(ManagerUserInfo::GetIntDataByKey("recent_level_reward")).MaxRunning;
  }
  bool IsOpen(const std::string& window) {
    engine::Node* n = Find(window);
    return n && n->activeInHierarchy();
  }
  std::string Log() const {
    std::ifstream in(engine::DataFolder::Path() / "log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Subscribe() {
    Run("press vipBtn");
    Run("press appstoreBtn");
    Run("store complete");
  }
};

}  // namespace game::test
