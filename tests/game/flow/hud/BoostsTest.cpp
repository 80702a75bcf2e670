/*
 * Plays the boost windows, the timed grants and the time-warp shop against a running main scene
 * and checks the state they leave behind. A test usually writes BoostState, Purse or saved keys
 * first, opens a window through WindowRegistry, calls the handler behind a button, and then lets
 * frames, seconds or the manual clock pass. That order matters, because the windows and the loader
 * pick up saved values when they open or start. Member tests go through a subscription and a
 * restart, and the saved-countdown test calls the loader directly without starting the scene.
 */
#include <cmath>
#include <limits>
#include <set>

#include "HudFixture.h"
#include "../../membership/MemberFixture.h"
#include "engine/Clock.h"
#include "engine/ui/Text.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SessionCounters.h"
#include "game/windows/AutoMergeView.h"
#include "game/windows/BoostGrants.h"
#include "game/windows/BoostShopView.h"
#include "game/windows/BoostsItemView.h"
#include "game/windows/CarOfflineWindowView.h"
#include "game/windows/SpeedUpWindowView.h"
#include "game/windows/WindowRegistry.h"

namespace game::test {
namespace {

using D = DataManager;

class BoostsTest : public HudFixture {
 protected:
  // Fetches the view after opening it. Tests keep the returned pointer across Close and a later
  // Open, so they rely on the registry handing back the same view object for a name.
  template <class T>
  T* Open(const std::string& name) {
    WindowRegistry::Instance()->Open(name);
    return WindowRegistry::Instance()->View<T>(name);
  }
  // An inactive warning reads as an empty string, so comparing with the expected text also fails
  // when no warning is up. The text itself sits on the warning's first child.
  std::string Warning() {
    return Hud().Warning->activeSelf() ? Hud().Warning->GetChild(0)->GetComponent<engine::Text>()->text() : "";
  }
};

TEST_F(BoostsTest, ARewardedAdSpeedGrantNearTheCapIsAcceptedAndClamped) {
  // 10000 + 300 = 10300 stays under the cap of 10800, so the free grant lands whole; the ad grant
  // that follows is the one that must be cut at the cap.
  BoostState::Get().buffSpeedTime = 10000;
  auto* view = Open<SpeedUpWindowView>("SpeedUpWindow");
  view->BtnFreeCallBack();  // today's free grant: 300 s, clamped as well
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeedTime, 10300);
  Run("ad ready on");
  view->BtnFreeCallBack();  // the free grant is gone: the same button asks for an ad
  Run("ad complete");  // the driver runs a frame after the answer
  // The live countdown has already lost a frame's time here, hence the tolerance, while the saved
  // value below must be exactly the cap written by the grant.
  EXPECT_NEAR(BoostState::Get().buffSpeedTime, 10800, 0.05);
  EXPECT_FLOAT_EQ(ManagerUserInfo::GetFloatDataByKey("SpeedBuffTime"), 10800);

  // Auto-merge grants clamp at half an hour the same way.
  WindowRegistry::Instance()->Close("SpeedUpWindow");
  BoostState::Get().buffAutoMergeTime = 1700;
  auto* merge = Open<AutoMergeView>("AutoMergeView");
  merge->BtnFreeCallBack();
  EXPECT_FLOAT_EQ(BoostState::Get().buffAutoMergeTime, 1800);
  // Resetting to 100 leaves plenty of room under the cap, so an unwanted grant after the skipped
  // ad would show instead of being hidden by the clamp.
  BoostState::Get().buffAutoMergeTime = 100;
  merge->BtnFreeCallBack();
  Run("ad skip");
  EXPECT_NEAR(BoostState::Get().buffAutoMergeTime, 100, 0.05) << "a skipped ad grants nothing";
}

TEST_F(BoostsTest, ShortOfDiamondsTheBoostWindowsOpenTheDiamondStoreAndGrantNothing) {
  for (const char* window : {"SpeedUpWindow", "AutoMergeView"}) {
    SCOPED_TRACE(window);
    Purse::Get().diamond = BigNumber(9, 0);
    // Both countdowns start at zero, so a zero sum after the press proves that neither boost was
    // granted, whichever window is being tried.
    BoostState::Get().buffSpeedTime = BoostState::Get().buffAutoMergeTime = 0;
    Open<BoostWindow>(window)->BtnBuyCallBack();
    EXPECT_TRUE(IsOpen("CarDiamondStoreView")) << OpenWindows();
    EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 9);
    EXPECT_EQ(BoostState::Get().buffSpeedTime + BoostState::Get().buffAutoMergeTime, 0.0f);
    // The store is hidden before the next pass; otherwise IsOpen would succeed on the store left
    // over from the first window.
    Find("CarDiamondStoreView")->SetActive(false);
    WindowRegistry::Instance()->Close(window);
  }
}

TEST_F(BoostsTest, TheFreeGrantReturnsJustAfterTheNextLocalMidnight) {
  engine::Clock::SetManual(static_cast<double>(BoostGrants::TodayMidnight() + 86400 - 60));  // 23:59
  // Computed once, after the clock was set to 23:59, so it stays the end of that same day even
  // though the loop later moves the clock past it.
  const long long midnight = BoostGrants::TodayMidnight() + 86400;
  for (const char* window : {"SpeedUpWindow", "AutoMergeView"}) {
    SCOPED_TRACE(window);
    // The previous pass ended after midnight, so each window needs the clock put back to 23:59
    // before its free grant is taken.
    engine::Clock::SetManual(static_cast<double>(midnight - 60));
    auto* view = Open<BoostWindow>(window);
    ASSERT_EQ(view->freeCount, 1);
    view->BtnFreeCallBack();
    WindowRegistry::Instance()->Close(window);

    engine::Clock::SetManual(static_cast<double>(midnight));  // 00:00:00
    Open<BoostWindow>(window);
    // Exactly at 00:00:00 the grant still counts as used and the ad button stands in; the day
    // changes for the window one second later.
    EXPECT_EQ(view->freeCount, 0);
    EXPECT_TRUE(view->adBtn->activeSelf());
    // Still open as the clock passes 00:00:01: the free button comes back by itself.
    Frames(70);
    EXPECT_EQ(view->freeCount, 1);
    EXPECT_TRUE(view->freeBtn->activeSelf());
    EXPECT_FALSE(view->adBtn->activeSelf());
    WindowRegistry::Instance()->Close(window);
  }
}

TEST_F(BoostsTest, DaysSavedUnderAClockSinceSetBackCountAsToday) {
  const long long now = BoostGrants::Now();
  // A free grant taken "next year": back at the next midnight, not in a year.
  ManagerUserInfo::SetDataByKey("LastSpeedUpFreeTime", std::to_string(BoostGrants::TodayMidnight() + 365 * 86400LL));
  auto* view = Open<SpeedUpWindowView>("SpeedUpWindow");
  EXPECT_EQ(view->freeCount, 0);
  WindowRegistry::Instance()->Close("SpeedUpWindow");
  // Moves the clock to one second past the coming midnight. At 10:00:00, for example, that is
  // 86400 - 36000 + 1 = 50401 seconds.
  engine::Clock::Advance(static_cast<double>(BoostGrants::TodayMidnight() + 86400 - now + 1));
  Open<SpeedUpWindowView>("SpeedUpWindow");
  EXPECT_EQ(view->freeCount, 1);
  WindowRegistry::Instance()->Close("SpeedUpWindow");

  // A bonus claimed "next year" cools down for one day from now.
  ManagerUserInfo::SetDataByKey("SpeedUpAdCount", 7);
  ManagerUserInfo::SetDataByKey("SpeedUpAdRewardedCdTime", std::to_string(BoostGrants::Now() + 365 * 86400LL));
  Open<SpeedUpWindowView>("SpeedUpWindow");
  Frames(1);
  // The claim lies 365 days ahead, yet the countdown shows one full day, so a future claim time is
  // treated as if it were made now.
  EXPECT_EQ(view->cdtime_text->text(), "24:00:00");
  WindowRegistry::Instance()->Close("SpeedUpWindow");

  // A claim time before 1970 (a damaged save met while playing) is a cool-down long over; the
  // time since it must not overflow into a garbled countdown.
  ManagerUserInfo::SetDataByKey("SpeedUpAdCount", 7);
  // This is the smallest 64-bit signed value; subtracting it from the current time directly would
  // exceed the type's range. The count of 7 must fall back to 0 as after any finished cool-down.
  ManagerUserInfo::SetDataByKey("SpeedUpAdRewardedCdTime", std::string("-9223372036854775808"));
  Open<SpeedUpWindowView>("SpeedUpWindow");
  Frames(1);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("SpeedUpAdCount"), 0);
  EXPECT_FALSE(view->clock);
}

TEST_F(BoostsTest, TheSpeedWindowsGuideSaysEveryLineOnceBeforeRepeatingAndFallsSilentAfterThreeSeconds) {
  // A set drops duplicates, so a line repeated within the three openings makes it smaller than
  // dialogConfigs. The final comparison therefore also needs the guide to have exactly three
  // lines.
  std::set<std::string> said;
  SpeedUpWindowView* view = nullptr;
  for (int shown = 0; shown < 3; ++shown) {
    view = Open<SpeedUpWindowView>("SpeedUpWindow");
    ASSERT_TRUE(view->dialog->activeSelf());
    said.insert(view->dialogText->text());
    WindowRegistry::Instance()->Close("SpeedUpWindow");
  }
  EXPECT_EQ(said.size(), view->dialogConfigs.size());
  Open<SpeedUpWindowView>("SpeedUpWindow");
  // 2.9 s and then 3.1 s in total bracket the three-second limit from both sides.
  Wait(2.9f);
  EXPECT_TRUE(view->dialog->activeSelf());
  Wait(0.2f);
  EXPECT_FALSE(view->dialog->activeSelf());
  EXPECT_EQ(Find("AutoMergeView")->Find("dialog"), nullptr) << "the auto-merge window has no guide";
}

TEST_F(BoostsTest, ASecondIncomeGrantAddsTimeButMultipliesOnce) {
  const float base = BoostState::Get().buffIncome;
  // Two grants of one second at factor 5 must give 5 times the base for two seconds, not 25 times.
  BoostGrants::AddIncome(1, 5);
  BoostGrants::AddIncome(1, 5);
  EXPECT_FLOAT_EQ(BoostState::Get().buffIncome, base * 5);
  EXPECT_FLOAT_EQ(BoostState::Get().buffIncomeTime, 2);
  // One grant alone would be over by now; the factor holds because the durations were added. The
  // next wait brings the total to 2.5 s, past the end of both.
  Wait(1);
  EXPECT_FLOAT_EQ(BoostState::Get().buffIncome, base * 5);
  Wait(1.5f);
  EXPECT_FALSE(GameFlags::isIncomeUp);
  EXPECT_FLOAT_EQ(BoostState::Get().buffIncome, base);
}

TEST_F(BoostsTest, TimeWarpOffersAreLabelledByDaysAndHours) {
  BoostsItemView item;
  // Below 24 the label counts hours, from there on whole days with the remainder dropped: 47 hours
  // is still "1 day" and 48 becomes "2 days". One hour and one day take the singular.
  const std::pair<int, const char*> cases[] = {{1, "1 hour"}, {4, "4 hours"}, {24, "1 day"}, {47, "1 day"}, {48, "2 days"}, {72, "3 days"}};
  for (const auto& [hours, label] : cases) {
    item.time = hours;
    EXPECT_EQ(item.Hours2Day(), label);
  }
}

TEST_F(BoostsTest, ATimeWarpPaysItsHoursOfIncomeForDiamondsAndRefusesWithoutIncomeOrDiamonds) {
  WindowRegistry::Instance()->Open(BoostShopView::kName);
  auto* item = Find("Offer0")->GetComponent<BoostsItemView>();
  ASSERT_EQ(item->time, 4);

  // No runners: a warning, nothing taken.
  Purse::Get().diamond = BigNumber(500, 0);
  // With no income per second the offer is worth nothing, so the press must warn before any of the
  // 500 diamonds are taken.
  item->GetCoins();
  EXPECT_EQ(Warning(), CanvasManager::LocalText("NoProfit"));
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 500);

  // 10 coins a second, income factor 2 (the mist bonus and speed stay out): 4 h = 288,000 coins.
  WindowRegistry::Instance()->Close(BoostShopView::kName);
  PlayerProgress::Get().incomeSec = BigNumber(10, 0);
  BoostState::Get().buffIncome = 2;
  Purse::Get().coins = BigNumber(0, 0);
  WindowRegistry::Instance()->Open(BoostShopView::kName);
  // 10 x 2 x 4 x 3600 = 288,000. Multiplying by 1000 to the power of units compares the full
  // amount, so the check doesn't depend on the scale the number is held in, such as 288 with units
  // 1.
  EXPECT_NEAR(item->income.number * std::pow(1000.0, item->income.units), 288000, 1e-6);
  EXPECT_EQ(item->GetText->text(), BigNumber(item->income).ToString());
  EXPECT_EQ(item->DiamondNeedText->text(), std::to_string(static_cast<int>(item->diamond)));
  item->GetCoins();
  EXPECT_NEAR(Purse::Get().coins.number * std::pow(1000.0, Purse::Get().coins.units), 288000, 1e-6);
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 500 - item->diamond);

  // Short of diamonds: the diamond store opens, nothing is paid.
  Purse::Get().diamond = BigNumber(item->diamond - 1, 0);
  // A copy taken before the press, so the comparison below isn't made against the live purse.
  const BigNumber coins = Purse::Get().coins;
  item->GetCoins();
  EXPECT_TRUE(IsOpen("CarDiamondStoreView")) << OpenWindows();
  EXPECT_DOUBLE_EQ(Purse::Get().coins.number, coins.number);
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, item->diamond - 1);
}

// Uses the plain scene fixture because the test runs the loader itself; HudFixture would already
// have started the main scene in SetUp.
class SavedBoostsTest : public MainSceneFixture {};

using MemberBoostsTest = MemberFixture;

TEST_F(MemberBoostsTest, AGoldMemberRunsSixTimesAsFastUnderTheSpeedBoostAndEarnsLessOffline) {
  Start();
  Subscribe();
  ASSERT_EQ(PlayerProgress::Get().isGoldVip, 1);
  // A one-second grant: the factor is read a frame later, and 1.2 s is enough for it to run out
  // and leave the member's standing 1.5.
  BoostGrants::AddSpeed(1);
  Frames(1);
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeed, 6.0f);
  Wait(1.2f);
  EXPECT_FALSE(GameFlags::isSpeedUp);
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeed, 1.5f);

  // Two hours away at 10 coins a second: the member's base is 0.45 of it.
  ManagerUserInfo::SetDataByKey("IncomeSecond", std::string("10"));
  ManagerUserInfo::SetDataByKey("IncomeSecondUnit", 0);
  ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(BoostGrants::Now() - 7200));
  // The saved income and login time must be in place before the restart, because the offline
  // reward is worked out from them during the new start.
  Restart();
  Wait(5);
  ASSERT_TRUE(IsOpen(CarOfflineWindowView::kName));
  const BigNumber& base = WindowRegistry::Instance()->View<CarOfflineWindowView>(CarOfflineWindowView::kName)->income;
  // Uses the offline time the game actually counted rather than 7200, since the clock may move on
  // between saving and restarting. The income factor and the mist bonus are added together before
  // multiplying, and the tolerance is relative to the result.
  const double expected = 10 * 0.45 * (BoostState::Get().buffIncome + D::MistBonus()) *
                          static_cast<double>(SessionCounters::Get().offLineTimeSec);
  EXPECT_NEAR(base.number * std::pow(1000.0, base.units), expected, 1e-6 * expected);
}

TEST_F(SavedBoostsTest, ABrokenSavedCountdownStartsFromAClampedValue) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* key;
    float saved;
    // Points at the live countdown that the key loads into, so it is read after the load and not
    // when the table is built.
    float* field;
    float loaded;
  };
  // Negative values, NaN and infinity load as 0, while finite values that are too large load as
  // the cap of their boost: 10800 s, 1800 s or seven days. The 120 case shows that a value in
  // range passes unchanged.
  const Case cases[] = {
      {"SpeedBuffTime", -5, &BoostState::Get().buffSpeedTime, 0},
      {"SpeedBuffTime", nan, &BoostState::Get().buffSpeedTime, 0},
      {"SpeedBuffTime", 1e9f, &BoostState::Get().buffSpeedTime, 10800},
      {"BuffAutoMergeTime", 1e9f, &BoostState::Get().buffAutoMergeTime, 1800},
      {"BuffAutoMergeTime", -1, &BoostState::Get().buffAutoMergeTime, 0},
      {"BuffIncomeTime", inf, &BoostState::Get().buffIncomeTime, 0},
      {"BuffIncomeTime", 1e9f, &BoostState::Get().buffIncomeTime, 7 * 86400},
      {"BuffIncomeTime", 120, &BoostState::Get().buffIncomeTime, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " saved as " << c.saved);
    // Clears all three keys so that a broken value from the previous case can't be loaded along
    // with the current one.
    for (const char* k : {"SpeedBuffTime", "BuffAutoMergeTime", "BuffIncomeTime"}) ManagerUserInfo::SetDataByKey(k, 0.0f);
    ManagerUserInfo::SetDataByKey(c.key, c.saved);
    D::InitXmlData();
    EXPECT_FLOAT_EQ(*c.field, c.loaded);
  }
}

}  // namespace
}  // namespace game::test
