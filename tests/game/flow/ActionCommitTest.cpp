#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <nlohmann/json.hpp>

#include "../membership/MemberFixture.h"
#include "app/StateReport.h"
#include "game/flow/CanvasManager.h"

namespace game::test {
namespace {

using nlohmann::json;

// Every action commits at the end of its own frame: a kill in the frame after it finds it
// saved, not only after the timed save of what moves with time. The board earns nothing by itself here (no
// runners), so whatever differs after the restart was lost.
class ActionCommitTest : public MemberFixture {
 protected:
  void SetUp() override {
    MemberFixture::SetUp();
    ManagerUserInfo::SetDataByKey("Coins", std::string("1"));
    ManagerUserInfo::SetDataByKey("CoinsUnit", 5);
    ManagerUserInfo::SetDataByKey("Diamond", std::string("500"));
    // Merges of the bought animals open no new-animal window.
    ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 6);
  }
  static json Kept() {
    const json s = json::parse(app::StateReport::State());
    json k;
    for (const char* f : {"coins", "diamond", "pathCoins"}) k[f] = {s[f]["m"], s[f]["u"]};
    for (const char* f : {"lv", "exp", "allExp", "getMaxBuildLv", "era", "mist", "blocks", "quests"}) k[f] = s[f];
    return k;
  }
  static json Boosts() { return json::parse(app::StateReport::State())["boosts"]; }
};

TEST_F(ActionCommitTest, EachActionIsSavedByTheEndOfItsFrame) {
  Start();
  const struct { const char* name; std::vector<std::string> lines; } actions[] = {
      {"buy", {"press mainShopBuyBtn"}},
      {"buy again", {"press mainShopBuyBtn"}},
      {"merge", {"drag slot:0 slot:1"}},
      {"buy a third", {"press mainShopBuyBtn"}},
      {"sell", {"drag slot:0 bin"}},
      {"mist", {"press BtnEraPanel", "press BtnNextMist", "press BtnFull"}},
      {"free speed", {"press speedBtn", "press freeBtn", "press BtnClose"}},
      {"free auto-merge", {"press BtnOpenAutoMergePage", "press freeBtn", "press BtnClose"}},
  };
  for (const auto& a : actions) {
    SCOPED_TRACE(a.name);
    const json before = Kept();
    const json boostsBefore = Boosts();
    for (const std::string& line : a.lines) Run(line);
    Frames(1);
    const json shown = Kept();
    const json boosts = Boosts();
    const bool boosted = boosts["speed"].get<double>() > boostsBefore["speed"].get<double>() + 60 ||
                         boosts["autoMerge"].get<double>() > boostsBefore["autoMerge"].get<double>() + 60;
    EXPECT_TRUE(shown != before || boosted) << "the action did something";
    KillAndRestart();
    EXPECT_EQ(Kept(), shown);
    for (const char* b : {"speed", "autoMerge"})
      EXPECT_NEAR(Boosts()[b].get<double>(), boosts[b].get<double>(), 1.5) << b;
  }
}

// The disk fills: the warning says so, `state` says so, play goes on, and everything done
// meanwhile is saved once there is room again.
// Idle play writes only what moves with time, and that at most every few seconds; a kill then
// loses at most those seconds of play time.
TEST_F(ActionCommitTest, IdlePlayCommitsOnlyEveryFewSeconds) {
  Start();
  Wait(10);  // the start's own windows and saves are over
  const long before = engine::PlayerPrefs::Store().commits();
  Wait(60);
  const long idle = engine::PlayerPrefs::Store().commits() - before;
  EXPECT_GE(idle, 60 / CanvasManager::kIdleSaveSeconds - 1);
  EXPECT_LE(idle, 60 / CanvasManager::kIdleSaveSeconds + 2);
  // What the minute of play counted is on disk within those seconds.
  const float played = ManagerUserInfo::GetFloatDataByKey("ONLINETIME");
  Wait(CanvasManager::kIdleSaveSeconds + 0.1f);
  KillAndRestart();
  EXPECT_GE(ManagerUserInfo::GetFloatDataByKey("ONLINETIME"), played - 0.01f);
}

TEST_F(ActionCommitTest, AFullDiskIsSaidOutLoudAndCaughtUpWhenThereIsRoom) {
  Start();
  Frames(40);
  json shown;
  {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved;
    full.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &full);
    Run("press mainShopBuyBtn");
    Frames(2);
    const json s = json::parse(app::StateReport::State());
    EXPECT_FALSE(s["saving"].get<bool>());
    EXPECT_EQ(s["warning"], "Progress cannot be saved right now");
    Run("press mainShopBuyBtn");
    Frames(40);
    shown = Kept();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
  }
  Wait(CanvasManager::kIdleSaveSeconds + 0.1f);  // the next timed save
  EXPECT_TRUE(json::parse(app::StateReport::State())["saving"].get<bool>());
  KillAndRestart();
  EXPECT_EQ(Kept(), shown);
}

}  // namespace
}  // namespace game::test
