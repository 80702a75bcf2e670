#include <cmath>
#include <limits>

#include "../MainSceneFixture.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/OfflineEarnings.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SessionCounters.h"
#include "game/state/XmlManager.h"
#include "game/windows/CarOfflineWindowView.h"
#include "game/windows/WindowRegistry.h"

namespace game::test {
namespace {

using D = DataManager;

// The fixture's "OfflineInfo": hour 0 once a day, hours 1-2 twice, 3-5 never, 6-24 three times.
class OfflineEarningsTest : public MainSceneFixture {
 protected:
  static int64_t Now() { return D::ConvertDateTimeToLong(D::LocalNow()); }
  // A player who finished the tutorial, earning 10 coins a second, last checked `away` seconds ago.
  static void LeftAgo(double away) {
    ManagerUserInfo::SetDataByKey("NewPlayer", 1);
    ManagerUserInfo::SetDataByKey("NewPlayerStep0", 1);
    // A saved income needs its board: one without a file begins again and clears it.
    XmlManager::EncryptSaveXML("<BlockInfo><Block0><BlockId>0</BlockId><BuildId>1</BuildId><BuildLv>1</BuildLv>"
                                "<BuildState>1</BuildState></Block0></BlockInfo>",
                                XmlManager::GetPersistentFilePath("BlockInfoXML"));
    ManagerUserInfo::SetDataByKey("IncomeSecond", std::string("10"));
    ManagerUserInfo::SetDataByKey("IncomeSecondUnit", 0);
    ManagerUserInfo::SetDataByKey("ONLINETIME", 0.0f);
    ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(Now() - static_cast<int64_t>(away)));
    for (int m : {0, 1, 2, 3}) ManagerUserInfo::SetDataByKey("offlineTimes" + std::to_string(m), 0);
    PlayerProgress::Get().incomeSec = BigNumber(10, 0);
  }
  CarOfflineWindowView* View() { return WindowRegistry::Instance()->View<CarOfflineWindowView>(CarOfflineWindowView::kName); }
  bool Shown() { return WindowRegistry::Instance()->IsOpen(CarOfflineWindowView::kName); }
  double Coins() { return Purse::Get().coins.number * std::pow(1000.0, Purse::Get().coins.units); }
  // Starts the scene and waits past the check, five seconds in.
  void StartAndCheck() {
    StartMainScene();
    Wait(5.2f);
  }
};

TEST_F(OfflineEarningsTest, HoursRoundToTheNearestWithHalvesToEvenAndADayCapsTheSeconds) {
  struct Case {
    double away;
    int64_t counted;
    bool shows;
  };
  const Case cases[] = {
      {1800, 1800, true},        // 0.5 h rounds to 0: the hour-0 row
      {5400, 5400, true},        // 1.5 h rounds to 2
      {9000, 9000, true},        // 2.5 h rounds to 2
      {4 * 3600, 4 * 3600, false},  // a row of "Multiple" 0
      {87600, 87600, true},      // 24 h 20 min rounds to 24: counted in full
      {88800, 86400, true},      // 24 h 40 min rounds to 25: one day
      {10 * 365 * 86400.0, 86400, true},  // a clock moved on by years
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "away " << c.away << " s");
    LeftAgo(c.away);
    EXPECT_EQ(OfflineEarnings::GetOffLineTime(0), c.shows);
    EXPECT_EQ(SessionCounters::Get().offLineTimeSec, c.counted);
    // Earnings on offer keep the old time until they are claimed.
    EXPECT_EQ(ManagerUserInfo::GetLongDataByKey("LoginTime") == Now(), !c.shows);
  }
  EXPECT_EQ(OfflineEarnings::RoundedHours(1799), 0);
  EXPECT_EQ(OfflineEarnings::RoundedHours(3 * 1800), 2);
  EXPECT_EQ(OfflineEarnings::RoundedHours(7 * 1800), 4);
}

TEST_F(OfflineEarningsTest, NoWindowForAClockSetBackABadSavedTimeAFirstCheckOrNoIncome) {
  // The saved time lies in the future: nothing, and it is brought back to now.
  LeftAgo(-3600);
  EXPECT_FALSE(OfflineEarnings::GetOffLineTime(0));
  EXPECT_EQ(SessionCounters::Get().offLineTimeSec, 0);
  EXPECT_EQ(ManagerUserInfo::GetLongDataByKey("LoginTime"), Now());

  // Time played since the last check is not time away.
  LeftAgo(3600);
  EXPECT_FALSE(OfflineEarnings::GetOffLineTime(3600));

  for (const char* saved : {"", "yesterday", "12x"}) {
    SCOPED_TRACE(saved);
    LeftAgo(3600);
    ManagerUserInfo::SetDataByKey("LoginTime", std::string(saved));
    EXPECT_FALSE(OfflineEarnings::GetOffLineTime(0)) << "an unreadable time counts as none saved";
    EXPECT_EQ(ManagerUserInfo::GetLongDataByKey("LoginTime"), Now());
  }

  LeftAgo(3600);
  PlayerProgress::Get().incomeSec = BigNumber(0, 0);
  EXPECT_FALSE(OfflineEarnings::GetOffLineTime(0));
  LeftAgo(3600);
  ManagerUserInfo::SetDataByKey("NewPlayer", 0);
  EXPECT_FALSE(OfflineEarnings::GetOffLineTime(0)) << "not before the tutorial is done";
  EXPECT_EQ(ManagerUserInfo::GetLongDataByKey("LoginTime"), Now());
}

TEST_F(OfflineEarningsTest, TheBaseIsAShareOfTheIncomeWithMembersAndTheIncomeBoost) {
  struct Case {
    int member;
    float buffIncome;
    double base;
  };
  // 10 coins a second for 10,000 s with multipliers summing to 1 (or 5 with the income boost).
  const Case cases[] = {{0, 1, 65000}, {1, 1, 45000}, {0, 5, 325000}};
  for (const Case& c : cases) {
    PlayerProgress::Get().isGoldVip = c.member;
    BoostState::Get().buffIncome = c.buffIncome;
    PlayerProgress::Get().incomeSec = BigNumber(10, 0);
    SessionCounters::Get().offLineTimeSec = 10000;
    BigNumber base = OfflineEarnings::BaseIncome();
    EXPECT_NEAR(base.number * std::pow(1000.0, base.units), c.base, 1e-6 * c.base);
  }
}

TEST_F(OfflineEarningsTest, EveryWayOfClosingPaysOnceClaimAndCloseTwiceAnAdEightTimes) {
  struct Case {
    const char* way;
    int factor;
  };
  const Case cases[] = {{"claim", 2}, {"close", 2}, {"background", 2}, {"ad", 8}, {"skipped ad, then close", 2}, {"quit", 2}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    LeftAgo(2 * 3600);
    if (first) StartAndCheck();
    else {
      RestartApp();
      Wait(5.2f);
    }
    first = false;
    ASSERT_TRUE(Shown());
    const double base = 10 * 0.65 * static_cast<double>(SessionCounters::Get().offLineTimeSec);
    EXPECT_NEAR(SessionCounters::Get().offLineTimeSec, 7200, 2) << "the seconds played before the check are not away";
    const double before = Coins();
    const std::string way = c.way;
    if (way == "claim") Run("press getByDiamondButton");
    if (way == "close") Run("press BtnClose");
    if (way == "quit") RestartApp();
    if (way == "background") {
      Run("pause");
      Run("resume");
    }
    if (way == "ad" || way == "skipped ad, then close") {
      Run("ad ready on");
      Run("press getByAdButton");
      Run(way == "ad" ? "ad complete" : "ad skip");
      if (way != "ad") {
        EXPECT_TRUE(Shown()) << "a skipped ad leaves the window open";
        EXPECT_NEAR(Coins(), before, 1e-6);
        Run("press BtnClose");
      }
    }
    Frames(2);
    EXPECT_FALSE(Shown());
    EXPECT_NEAR(Coins() - before, base * c.factor, 1e-6 * base * c.factor);
    // Nothing more is paid by anything that follows.
    Run("pause");
    Run("resume");
    EXPECT_NEAR(Coins() - before, base * c.factor, 1e-6 * base * c.factor);
  }
}

TEST_F(OfflineEarningsTest, ABracketShowsItsMultipleTimesADayAndAgainTheNextDay) {
  // 1.5 h rounds to 2, the row that may show twice a day.
  LeftAgo(5400);
  StartAndCheck();
  std::vector<bool> shown;
  for (int start = 0; start < 4; ++start) {
    if (start > 0) {
      // Only the saved time is rewritten here. LeftAgo would also reset the counters, and the
      // limit would never be reached.
      ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(Now() - 5400));
      RestartApp();
      Wait(5.2f);
    }
    shown.push_back(Shown());
    if (Shown()) Run("press getByDiamondButton");
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
  // Four starts leave the counter at 2: it counts showings, not checks.
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("offlineTimes2"), 2);

  // The first start of the next day starts the count again.
  engine::Clock::Advance(86400);
  // The last check now lies on the day before, which makes the restart clear the counters before
  // the offline check has run.
  ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(Now() - 5400 - 86400));
  RestartApp();
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("offlineTimes2"), 0);
  // Brought back to 1.5 h before the check runs; 25.5 h would be capped to a day and would not use
  // the row for two hours.
  ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(Now() - 5400));
  Wait(5.2f);
  EXPECT_TRUE(Shown());
}

TEST_F(OfflineEarningsTest, TheCheckWaitsFiveSecondsAndTheWindowWaitsForAnotherWindow) {
  LeftAgo(3600);
  StartMainScene();
  Wait(4.5f);
  EXPECT_FALSE(Shown()) << "not before five seconds";
  // This window is open when the check falls due, at 5 s. The result is kept in `openoffline` and
  // shown within two frames of the other window closing, which also clears the flag.
  WindowRegistry::Instance()->Open("SpeedUpWindow");
  Wait(1);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(CanvasManager::Instance()->openoffline);
  WindowRegistry::Instance()->Close("SpeedUpWindow");
  Frames(2);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(CanvasManager::Instance()->openoffline);
}

TEST_F(OfflineEarningsTest, SkippedOnceAfterTheRunnerChallenge) {
  LeftAgo(3600);
  GameFlags::_bIntoChallenge = true;
  const std::string saved = ManagerUserInfo::GetStringValueByKey("LoginTime");
  StartAndCheck();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(GameFlags::_bIntoChallenge);
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("LoginTime"), saved) << "the check did not run";
}

TEST_F(OfflineEarningsTest, TheSummarySaysHowLongWhatWasEarnedAndWhatBecameOfTheBoosts) {
  LeftAgo(30 * 3600 + 30);
  ManagerUserInfo::SetDataByKey("SpeedBuffTime", 125.0f);
  StartAndCheck();
  ASSERT_TRUE(Shown());
  CarOfflineWindowView* view = View();
  EXPECT_EQ(SessionCounters::Get().offLineTimeSec, 86400);
  EXPECT_NE(view->awayText->text().find("30h0min"), std::string::npos) << view->awayText->text();
  EXPECT_NE(view->awayText->text().find("24h0min"), std::string::npos) << "the cap is named";
  EXPECT_NE(view->earnedText->text().find(BigNumber(view->income).ToString()), std::string::npos);
  EXPECT_NE(view->boostsText->text().find("00:01:"), std::string::npos) << view->boostsText->text();
  EXPECT_EQ(view->incomeText->text(), BigNumber(view->income.number * 2, view->income.units).ToString());
  EXPECT_EQ(view->TextAdIncome->text(), BigNumber(view->income.number * 8, view->income.units).ToString());
}

TEST_F(OfflineEarningsTest, BackFromTheBackgroundCountsOnlyTheTimeAway) {
  LeftAgo(0);
  ManagerUserInfo::SetDataByKey("LoginTime", std::string(""));
  StartAndCheck();
  Wait(60);
  Run("pause");
  engine::Clock::Advance(600);
  Run("resume");
  Wait(30);
  // Quit and come back an hour later: 600 s in the background plus the hour.
  engine::Clock::Advance(3600);
  RestartApp();
  Wait(5.2f);
  EXPECT_NEAR(SessionCounters::Get().offLineTimeSec, 4200, 8);
}

TEST_F(OfflineEarningsTest, AnIncomeBoostRunningAtTheLastExitMakesTheBaseFiveTimesAsHigh) {
  LeftAgo(2 * 3600);
  ManagerUserInfo::SetDataByKey("BuffIncomeTime", 600.0f);
  StartAndCheck();
  ASSERT_TRUE(Shown());
  const BigNumber& base = View()->income;
  const double expected = 10 * 0.65 * 5 * static_cast<double>(SessionCounters::Get().offLineTimeSec);
  EXPECT_NEAR(base.number * std::pow(1000.0, base.units), expected, 1e-6 * expected);
  EXPECT_NE(View()->boostsText->text().find(CanvasManager::LocalText("BoostIncomeName")), std::string::npos);
}

TEST_F(OfflineEarningsTest, LeavingAgainBeforeTheCheckDoesNotTurnPlayIntoTimeAway) {
  LeftAgo(0);
  ManagerUserInfo::SetDataByKey("LoginTime", std::string(""));
  StartAndCheck();
  Wait(120);
  RestartApp();
  Wait(3);  // gone again before the check
  RestartApp();
  engine::Clock::Advance(3600);
  RestartApp();
  Wait(5.2f);
  EXPECT_NEAR(SessionCounters::Get().offLineTimeSec, 3600, 2);
  EXPECT_TRUE(Shown());
}

// The earnings on offer and the time they cover commit together, when the player takes them:
// a run killed while the window is open offers them again, and a claim killed a frame later
// is kept and not offered again.
TEST_F(OfflineEarningsTest, EarningsOnOfferSurviveAKillAndTheirClaimCommitsWithItsFrame) {
  LeftAgo(2 * 3600);
  StartAndCheck();
  ASSERT_TRUE(Shown());
  Wait(3);
  KillAndRestart();
  Wait(5.2f);
  ASSERT_TRUE(Shown()) << "offered again";
  EXPECT_NEAR(SessionCounters::Get().offLineTimeSec, 7200, 10) << "the seconds played are not away";
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("offlineTimes2"), 0) << "nothing claimed yet";
  const double before = Coins();
  const double base = 10 * 0.65 * static_cast<double>(SessionCounters::Get().offLineTimeSec);
  Run("ad ready on");
  Run("press getByAdButton");
  Run("ad complete");
  ASSERT_FALSE(Shown());
  KillAndRestart();
  EXPECT_NEAR(Coins() - before, 8 * base, 1e-6 * 8 * base);
  Wait(5.2f);
  EXPECT_FALSE(Shown()) << "claimed once only";
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("offlineTimes2"), 1);
}

// A clock set back days and then forward again counts no time away twice and starts no second
// day: time before the latest ever seen counts as none.
TEST_F(OfflineEarningsTest, AClockSetBackAndForwardAgainPaysNoSecondDay) {
  LeftAgo(0);
  ManagerUserInfo::SetDataByKey("LoginTime", std::string(""));
  const double start = engine::Clock::Now();
  StartAndCheck();
  Wait(10);
  ManagerUserInfo::SetDataByKey("IsGetDailyVipReward", 1);  // today's taken
  engine::Clock::SetManual(start - 3 * 86400);
  RestartApp();
  Wait(5.2f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("IsGetDailyVipReward"), 1);
  Wait(10);
  engine::Clock::SetManual(start + 60);
  RestartApp();
  Wait(5.2f);
  EXPECT_LE(SessionCounters::Get().offLineTimeSec, 120) << "only the minute really away";
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("IsGetDailyVipReward"), 1) << "the same day";
}

}  // namespace
}  // namespace game::test
