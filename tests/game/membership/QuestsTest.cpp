/*
 * Runs the quest rules through a started main scene. Quest rows are read and written through
 * ManagerTask, while merges, ads, restarts and claims are driven by scene commands, and the
 * results are read back from ManagerTask, the purse and the open quest window. Saved levels and
 * login times are written before a start or restart, since those are the moments the tests
 * examine. Quest progress is saved after Start, so that the start itself cannot change it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "MemberFixture.h"
#include "engine/ui/Text.h"
#include "game/state/ManagerTask.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/SessionCounters.h"
#include "game/windows/CarQuestItemView.h"
#include "game/windows/CarQuestsView.h"
#include "game/windows/WindowRegistry.h"

namespace game::test {
namespace {

// Quests on the shipped tables, in UTC so that local midnight is a known moment.
class QuestsTest : public MemberFixture {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Copied into a string at once, because setenv may invalidate the pointer that getenv
    // returned. hadTz_ keeps an unset variable apart from an empty one.
    oldTz_ = tz ? tz : "";
    hadTz_ = tz != nullptr;
    setenv("TZ", "UTC", 1);
    tzset();
    // The zone is already UTC here, so the base set-up and every later start work with the same
    // midnight as At().
    MemberFixture::SetUp();
    ManagerUserInfo::SetDataByKey("Coins", std::string("1000000"));
    ManagerUserInfo::SetDataByKey("CoinsUnit", 2);
  }
  void TearDown() override {
    MemberFixture::TearDown();
    if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
    else unsetenv("TZ");
    // The C library is told to read TZ again, or the process could keep UTC for later tests.
    tzset();
  }
  // Returns a copy, read afresh on each call, so changing it does not change the stored quest. An
  // unknown id gives a default ModelTask.
  static ModelTask Task(const std::string& id) {
    for (const ModelTask& t : ManagerTask::GetTaskXmlData())
      if (t.TaskId == id) return t;
    return {};
  }
  // Starts from the stored row, so the fields other than the count and the claimed mark keep their
  // table values.
  static void Save(const std::string& id, int cur, int isGet) {
    ModelTask t = Task(id);
    t.CurAchieveNum = cur;
    t.IsGet = isGet;
    ManagerTask::SetTaskXmlData(t);
  }
  // Two bought animals merged on the board.
  // Two bought animals merged on the board: the buys take the first free slots.
  void BuyAndMerge(const std::string& from, const std::string& to) {
    // Example: from an empty board the buys fill slots 0 and 1, and dragging 0 onto 1 leaves the
    // result in 1. The next two buys then land in 0 and 2, which is why the second call in a test
    // names those slots.
    Run("press mainShopBuyBtn");
    Frames(3);
    Run("press mainShopBuyBtn");
    Frames(3);
    Run("drag " + from + " " + to);
    Frames(10);
  }
  // The frame runs before the view is handed out. Callers that use the pointer must allow for
  // null.
  CarQuestsView* OpenQuests() {
    WindowRegistry::Instance()->Open("CarQuestsView");
    Frames(1);
    return WindowRegistry::Instance()->View<CarQuestsView>("CarQuestsView");
  }
  // Seconds since 1970 of a UTC day (0 = the fixture's day) and time of day.
  static long long At(int day, int hour, int minute) {
    // Integer division drops the time of day. At(1, 0, 5) is therefore midnight plus 86400 plus
    // 300 seconds, whatever hour kStartClock falls on.
    const long long midnight = static_cast<long long>(kStartClock) / 86400 * 86400;
    return midnight + day * 86400LL + hour * 3600LL + minute * 60LL;
  }
  // Sets only the clock and the saved login time; the caller must still call Start or Restart.
  void StartAt(long long t, long long lastLogin) {
    engine::Clock::SetManual(static_cast<double>(t));
    ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(lastLogin));
  }

 private:
  std::string oldTz_;
  bool hadTz_ = false;
};

TEST_F(QuestsTest, MergesAndAdsCountOnlyFromAnimalLevelEight) {
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 7);
  Start();
  BuyAndMerge("slot:0", "slot:1");
  EXPECT_EQ(Task("1900").CurAchieveNum, 0);
  // The game is running, so the level is raised in the live progress rather than in the saved
  // data. 7 and 8 are the two sides of the limit.
  PlayerProgress::Get().getMaxBuildLv = 8;
  BuyAndMerge("slot:0", "slot:2");
  EXPECT_EQ(Task("1900").CurAchieveNum, 1);
  // A completed rewarded ad counts for "1901"; a skipped one does not.
  Run("ad ready on");
  // The level is still 8 here, so the ad's outcome alone decides whether it counts.
  auto* hud = CanvasManager::Instance();
  hud->ShowRewardedAdGetBuild();
  Run("ad skip");
  EXPECT_EQ(Task("1901").CurAchieveNum, 0);
  hud->ShowRewardedAdGetBuild();
  Run("ad complete");
  EXPECT_EQ(Task("1901").CurAchieveNum, 1);
}

TEST_F(QuestsTest, TheDailyQuestsStartAgainOnTheFirstStartOfANewDayOnly) {
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 9);
  StartAt(At(0, 23, 55), At(0, 20, 0));
  Start();
  Save("1900", 50, 1);
  Save("1901", 3, 0);
  Save("1004", 4, 0);
  ManagerUserInfo::SetDataByKey("offlineTimes6", 2);

  // Only ten minutes after the last login, but on another date: the calendar day decides, not 24
  // hours gone by.
  StartAt(At(1, 0, 5), At(0, 23, 55));
  Restart();
  EXPECT_EQ(Task("1900").CurAchieveNum, 0);
  EXPECT_EQ(Task("1900").IsGet, 0);
  EXPECT_EQ(Task("1901").CurAchieveNum, 0);
  EXPECT_EQ(Task("1004").CurAchieveNum, 4);  // achievements keep their count
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("offlineTimes6"), 0);

  Save("1900", 7, 0);
  // Almost ten hours after the last login but on the same date, so the 7 just saved must survive.
  StartAt(At(1, 10, 0), At(1, 0, 5));
  Restart();
  EXPECT_EQ(Task("1900").CurAchieveNum, 7);

  // The clock set back a day: the last start looks like tomorrow, nothing starts again.
  StartAt(At(0, 10, 0), At(1, 10, 0));
  Restart();
  EXPECT_EQ(Task("1900").CurAchieveNum, 7);
}

TEST_F(QuestsTest, FinishedQuestsAreClaimedOnceAndLeaveTheList) {
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 9);
  LastLoginNow();
  Start();
  Save("1900", 50, 0);
  Save("1004", 10, 0);
  // The two saves went through ManagerTask after the start, so the list in SavedRecords is brought
  // level with them before the window opens.
  SavedRecords::Get().taskInfoList = ManagerTask::GetTaskXmlData();
  CarQuestsView* view = OpenQuests();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(CanvasManager::Instance()->questsNewObj->activeSelf());
  const double diamonds = Diamonds();
  auto* daily = Find("Quest1900")->GetComponent<CarQuestItemView>();
  EXPECT_EQ(daily->progressText->text(), "50/50");
  EXPECT_TRUE(daily->ClaimBtn->activeSelf());
  Run("press ClaimBtn");  // the first finished row is the daily merge quest
  EXPECT_NEAR(Diamonds() - diamonds, 15, 1e-6);
  EXPECT_EQ(Task("1900").IsGet, 1);
  // The row is looked for a frame after the claim, when its removal has taken effect.
  Frames(1);
  EXPECT_EQ(Find("Quest1900"), nullptr);
  EXPECT_TRUE(CanvasManager::Instance()->questsNewObj->activeSelf());  // the achievement is still there

  Find("congratulationView")->SetActive(false);
  const BigNumber coins = Purse::Get().coins;
  // The same button name now reaches the row of 1004, since the row of 1900 has gone.
  Run("press ClaimBtn");
  EXPECT_EQ(Task("1004").IsGet, 1);
  EXPECT_TRUE(Purse::Get().coins.IsBiggerAndNotEquals(coins));
  EXPECT_FALSE(CanvasManager::Instance()->questsNewObj->activeSelf());
  Frames(1);
  EXPECT_EQ(Find("Quest1004"), nullptr);
}

TEST_F(QuestsTest, ARankingGoalCountsWhileTheRankIsWithinIt) {
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 9);
  Start();
  const ModelTask first = Task("1872");
  // The limit comes from the table and is inclusive: the goal itself counts and one place beyond
  // it does not. Zero and negative ranks are no rank at all, though they are numerically below the
  // goal.
  const struct { int rank; const char* shown; } cases[] = {{0, "0/1"}, {-1, "0/1"}, {first.NeedAchieveNum, "1/1"}, {1, "1/1"},
                                                          {first.NeedAchieveNum + 1, "0/1"}};
  for (const auto& c : cases) {
    SessionCounters::Get().rank = c.rank;
    OpenQuests();
    auto* row = Find("Quest1872")->GetComponent<CarQuestItemView>();
    EXPECT_EQ(row->progressText->text(), c.shown) << "rank " << c.rank;
    EXPECT_EQ(row->ClaimBtn->activeSelf(), std::string(c.shown) == "1/1");
    // Closed on each pass, so that the next opening shows the new rank.
    WindowRegistry::Instance()->Close("CarQuestsView");
  }
  // Only the first unclaimed one is listed.
  EXPECT_EQ(Find("Quest1873"), nullptr);
}

TEST_F(QuestsTest, TheListIsTallEnoughForItsRows) {
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 9);
  Start();
  // Keep only `rows` quests unclaimed.
  auto keep = [&](int rows) {
    // Rewrites every quest, so a pass does not depend on the one before. With rows = 3 the counter
    // reads 3, 2, 1 for the first three quests, which stay unclaimed, and 0 or less for the rest.
    int left = rows;
    for (ModelTask t : ManagerTask::GetTaskXmlData()) {
      t.IsGet = left-- > 0 ? 0 : 1;
      ManagerTask::SetTaskXmlData(t);
    }
  };
  const struct { int rows; float height; } cases[] = {{4, 990}, {3, 495}};
  for (const auto& c : cases) {
    keep(c.rows);
    CarQuestsView* view = OpenQuests();
    EXPECT_EQ(view->dailyTasks.size() + view->tasks.size(), static_cast<size_t>(c.rows));
    EXPECT_FLOAT_EQ(view->Content->rect.sizeDelta.y, c.height) << c.rows << " rows";
    WindowRegistry::Instance()->Close("CarQuestsView");
  }
}

}  // namespace
}  // namespace game::test
