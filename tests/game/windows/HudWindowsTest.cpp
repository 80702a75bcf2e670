/*
 * Drives the HUD's windows through their views and checks what they leave in the purse, the
 * boosts, the saved keys and the shared window flags. Most tests set the state first, then
 * activate the window, because views load their counts and tables on activation. Ads are answered
 * by driver commands, and waits or clock jumps stand for spins, cool-downs and refills. The later
 * tests cover windows lying over one another, where closing one must not drop flags that another
 * still needs.
 */
#include "../flow/hud/HudFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerUserInfo.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/windows/AutoMergeView.h"
#include "game/windows/BubbleView.h"
#include "game/windows/CarDialView.h"
#include "game/windows/CarDiamondStoreView.h"
#include "game/windows/WindowRegistry.h"
#include "game/windows/SpeedUpWindowView.h"

namespace game::test {
namespace {

using HudWindowsTest = HudFixture;

// Gives an empty string while the warning is hidden, so that "no warning" can be compared like any
// other text.
std::string WarningText(CanvasManager& hud) {
  return hud.Warning->activeSelf() ? hud.Warning->GetChild(0)->GetComponent<engine::Text>()->text() : "";
}

// Each grant must fit whole under its cap or it is refused without charge. Speed adds 900 s up to
// 10800, so 9900 is the last accepted value and 9901 is refused. Auto merge adds 300 s up to 1800,
// so the edge lies at 1500. An accepted purchase costs 10 diamonds, 50 to 40.
TEST_F(HudWindowsTest, DiamondGrantsStopWhenTheBoostIsNearlyFull) {
  struct Case {
    const char* window;
    // Points at the live boost timer, so one loop can set, check and reset either boost.
    float* timeLeft;
    float before;
    bool accepted;
    float after;
    const char* warning;
  };
  const Case cases[] = {
      {"SpeedUpWindow", &BoostState::Get().buffSpeedTime, 9900, true, 10800, ""},
      {"SpeedUpWindow", &BoostState::Get().buffSpeedTime, 9901, false, 9901, "SpeedTimeLimit"},
      {"AutoMergeView", &BoostState::Get().buffAutoMergeTime, 1500, true, 1800, ""},
      {"AutoMergeView", &BoostState::Get().buffAutoMergeTime, 1501, false, 1501, "AutoMergeTimeLimit"},
      {"AutoMergeView", &BoostState::Get().buffAutoMergeTime, 0, true, 300, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window << " with " << c.before << " s left");
    // A warning left up by the previous row would otherwise be read as this row's.
    Hud().Warning->SetActive(false);
    Purse::Get().diamond = BigNumber(50, 0);
    *c.timeLeft = c.before;
    engine::Node* w = Find(c.window);
    w->SetActive(true);
    // Each window carries only one of these two views, so exactly one purchase runs per row.
    if (auto* speed = w->GetComponent<SpeedUpWindowView>()) speed->BtnBuyCallBack();
    if (auto* merge = w->GetComponent<AutoMergeView>()) merge->BtnBuyCallBack();
    EXPECT_FLOAT_EQ(*c.timeLeft, c.after);
    EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, c.accepted ? 40 : 50);
    EXPECT_EQ(WarningText(Hud()), *c.warning ? CanvasManager::LocalText(c.warning) : "");
    w->SetActive(false);
    *c.timeLeft = 0;
  }
}

// The free grant gives 300 s, turns the speed flag on and is saved at once. Its use has to survive
// closing the window, which then offers the ad button in place of the free one.
TEST_F(HudWindowsTest, TheFreeSpeedGrantIsTakenOncePerDay) {
  BoostState::Get().buffSpeedTime = 0;
  engine::Node* w = Find("SpeedUpWindow");
  w->SetActive(true);
  auto* view = w->GetComponent<SpeedUpWindowView>();
  ASSERT_EQ(view->freeCount, 1);
  EXPECT_TRUE(view->freeBtn->activeSelf());
  view->BtnFreeCallBack();
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeedTime, 300);
  EXPECT_TRUE(GameFlags::isSpeedUp);
  EXPECT_FLOAT_EQ(ManagerUserInfo::GetFloatDataByKey("SpeedBuffTime"), 300);
  // Reactivating makes the view load its free count again, which proves the use was recorded and
  // not just hidden on screen.
  w->SetActive(false);
  w->SetActive(true);
  EXPECT_EQ(view->freeCount, 0);
  EXPECT_TRUE(view->adBtn->activeSelf());
  EXPECT_FALSE(view->freeBtn->activeSelf());
}

// The stored count doubles as the state: below six it counts ads, at six the reward can be taken,
// and seven means it was taken and the cool-down runs. The reward adds 40 diamonds, 3 to 43, and a
// day later the count is back at zero.
TEST_F(HudWindowsTest, SixWatchedSpeedAdsPayFortyDiamondsThenCoolDownForADay) {
  // Stored before the window is activated, so that a single watched ad brings the count to six.
  ManagerUserInfo::SetDataByKey("SpeedUpAdCount", 5);
  Purse::Get().diamond = BigNumber(3, 0);
  engine::Node* w = Find("SpeedUpWindow");
  w->SetActive(true);
  auto* view = w->GetComponent<SpeedUpWindowView>();
  EXPECT_FALSE(view->btnAdCountRewarded->interactable);
  view->OnBtnCountRewardedEvent();  // not ready: nothing paid
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 3);

  Run("ad ready on");
  view->ShowRewardedAd();
  Run("ad complete");
  // The frame after the ad lets the window take in the new count before the button is checked.
  Frames(1);
  EXPECT_EQ(view->count, 6);
  EXPECT_TRUE(view->btnAdCountRewarded->interactable);
  view->OnBtnCountRewardedEvent();
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 43);
  EXPECT_EQ(Purse::Get().diamond.units, 0);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("SpeedUpAdCount"), 7);
  EXPECT_FALSE(view->btnAdCountRewarded->interactable);
  Frames(1);
  EXPECT_TRUE(view->cdtime_text->node()->activeSelf());
  EXPECT_FALSE(view->countCdTime->node()->activeSelf());

  // Ads during the cool-down still grant speed time but leave the count alone.
  const float speed = BoostState::Get().buffSpeedTime;
  view->ShowRewardedAd();
  Run("ad complete");
  Frames(1);
  EXPECT_GT(BoostState::Get().buffSpeedTime, speed);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("SpeedUpAdCount"), 7);

  // Five seconds past a full day, so the check does not sit on the exact end of the cool-down.
  engine::Clock::Advance(86400 + 5);
  Frames(1);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("SpeedUpAdCount"), 0);
  EXPECT_FALSE(view->clock);
  w->SetActive(false);
}

// Hours, minutes and seconds are padded to two digits: 10800 s is three hours, 86399 s is one
// second short of a day, and 3605 s keeps its empty minutes as 00.
TEST(SpeedUpTimeTextTest, TimesReadAsTheWindowShowsThem) {
  EXPECT_EQ(SpeedUpWindowView::TimeToString(10800), "03:00:00");
  EXPECT_EQ(SpeedUpWindowView::LongConvertTimeString(86399), "23:59:59");
  EXPECT_EQ(SpeedUpWindowView::LongConvertTimeString(3605), "01:00:05");
}

// RateList holds running sums in percent with a leading zero, so piece i owns the draws above
// entry i up to and including entry i + 1. With sums 0, 30, 60, a draw of 30 is still piece 0 and
// 31 is already piece 1.
TEST_F(HudWindowsTest, TheDialDrawsPiecesByTheirCumulativeWeights) {
  // The table is replaced before the dial is activated, since the sums are there to read as soon
  // as it is open.
  GameTables::Get().DialConfigList.clear();
  for (const char* rate : {"0.3", "0.3", "0.2", "0.1", "0.05", "0.05"})
    GameTables::Get().DialConfigList.push_back(
        {{"RewardType", "5"}, {"RewardNum", "1"}, {"Rate", rate}, {"Time", "0"}});
  engine::Node* w = Find("DialView");
  w->SetActive(true);
  auto* dial = w->GetComponent<CarDialView>();
  EXPECT_EQ(dial->RateList, (std::vector<int>{0, 30, 60, 80, 90, 95, 100}));
  const std::pair<int, int> draws[] = {{1, 0}, {30, 0}, {31, 1}, {60, 1}, {61, 2}, {96, 5}, {99, 5}};
  for (auto [r, piece] : draws) EXPECT_EQ(dial->PieceFor(r), piece) << "r = " << r;
  EXPECT_TRUE(WindowFlags::isUILayer && WindowFlags::isUIOpen && WindowFlags::isOtherLayerOpen);
  w->SetActive(false);
  EXPECT_FALSE(WindowFlags::isUILayer || WindowFlags::isUIOpen || WindowFlags::isOtherLayerOpen);
}

// These rates add up to 90 percent, so a draw of 95 lies beyond the last sum and falls back to
// index 1.
TEST_F(HudWindowsTest, UnmatchedDrawsPayTheSecondPiece) {
  GameTables::Get().DialConfigList.clear();
  for (const char* rate : {"0.2", "0.2", "0.2", "0.1", "0.1", "0.1"})
    GameTables::Get().DialConfigList.push_back(
        {{"RewardType", "5"}, {"RewardNum", "1"}, {"Rate", rate}, {"Time", "0"}});
  engine::Node* w = Find("DialView");
  w->SetActive(true);
  auto* dial = w->GetComponent<CarDialView>();
  EXPECT_EQ(dial->PieceFor(95), 1);
  w->SetActive(false);
}

TEST_F(HudWindowsTest, ADiamondSpinPaysItsPrizeAtThePressAndShowsItWhenTheWheelStops) {
  GameTables::Get().DialConfigList.clear();
  // All six pieces carry the same prize, so the result does not depend on which one the random
  // draw picks.
  for (int i = 0; i < 6; ++i)
    GameTables::Get().DialConfigList.push_back(
        {{"RewardType", "5"}, {"RewardNum", "20"}, {"Rate", "0.165"}, {"Time", "0"}});
  Purse::Get().diamond = BigNumber(15, 0);
  engine::Node* w = Find("DialView");
  w->SetActive(true);
  auto* dial = w->GetComponent<CarDialView>();
  dial->BuyCallBack();
  // The flag reads the other way round from its name: it is false while the wheel turns and true
  // again once it has stopped.
  EXPECT_FALSE(dial->isRotate);
  // Price and prize together, so that nothing ending the run during the spin loses the prize.
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 25);
  EXPECT_FALSE(IsOpen("congratulationView"));
  dial->BtnCloseCallback();  // ignored while the wheel turns
  EXPECT_TRUE(w->activeSelf());
  // Outlasts the spin. The balance must still be 25 afterwards, because the stop only shows the
  // prize and pays nothing more.
  Wait(3.2f);
  EXPECT_TRUE(dial->isRotate);
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, 25);
  EXPECT_TRUE(IsOpen("congratulationView"));
}

TEST_F(HudWindowsTest, TheBubbleWindowPaysItsFactorOfTheIncomeAndEightTimesForAnAd) {
  PlayerProgress::Get().incomeSec = BigNumber(2, 2);
  const float mist = DataManager::MistBonus();
  auto* view = Find("BubbleView")->GetComponent<BubbleView>();
  view->Show(3);
  // Worked out from the current era and bonus, as this fixture fixes neither: with no bonus it is
  // 6, or 36 in era 2. Only the number part is compared, in the income's own unit.
  const double free = 2 * (1 + mist) * 3 * (DataManager::CurEra() == 2 ? 6 : 1);
  EXPECT_NEAR(view->FreeAmount().number, free, 1e-9);
  view->Claim();
  EXPECT_NEAR(Purse::Get().coins.number, free, 1e-9);
  EXPECT_FALSE(IsOpen("BubbleView"));

  // Emptied so that the second payout is measured alone and not on top of the free one.
  Purse::Get().coins = BigNumber(0, 0);
  Run("ad ready on");
  view->Show(3);
  view->WatchAds();
  Run("ad complete");
  Frames(1);
  EXPECT_NEAR(Purse::Get().coins.number, free * 8, 1e-9);
  EXPECT_FALSE(IsOpen("BubbleView"));
  EXPECT_EQ(view->_extraFactor, 1);  // the next free claim pays the free amount again
}

// One saved time serves as the start of the running refill. It is set when the store first drops
// below three, and each refill moves it on by eight hours.
TEST_F(HudWindowsTest, FreeSpinsComeBackOneEveryEightHoursUpToThree) {
  GameTables::Get().DialConfigList.clear();
  for (int i = 0; i < 6; ++i)
    GameTables::Get().DialConfigList.push_back(
        {{"RewardType", "5"}, {"RewardNum", "1"}, {"Rate", "0.165"}, {"Time", "0"}});
  engine::Node* w = Find("DialView");
  w->SetActive(true);
  auto* dial = w->GetComponent<CarDialView>();
  ASSERT_EQ(dial->adsCount, 3);
  Run("ad ready on");
  long long fromFullStore = 0;
  for (int spin = 0; spin < 3; ++spin) {
    dial->ShowRewardAdsCallBack();
    Run("ad complete");
    Wait(3.2f);
    // Taken after the first spin only, to show below that the second and third spins do not
    // restart the wait.
    if (spin == 0) fromFullStore = ManagerUserInfo::GetLongDataByKey("DialAdsTime");
  }
  // The refill counts from the spin that took the store below three.
  EXPECT_GT(fromFullStore, 0);
  EXPECT_EQ(ManagerUserInfo::GetLongDataByKey("DialAdsTime"), fromFullStore);
  EXPECT_EQ(dial->adsCount, 0);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("DialAdsCount"), 0);
  EXPECT_FALSE(dial->adsBtn->activeSelf());
  const long long reference = ManagerUserInfo::GetLongDataByKey("DialAdsTime");
  w->SetActive(false);

  // One second past a single refill period, so exactly one spin has come back.
  engine::Clock::Advance(8 * 3600 + 1);
  w->SetActive(true);
  Frames(1);
  EXPECT_EQ(dial->adsCount, 1);
  // The reference moves by exactly eight hours and not to the present, so the second already
  // passed counts towards the next spin.
  EXPECT_EQ(ManagerUserInfo::GetLongDataByKey("DialAdsTime"), reference + 8 * 3600);
  w->SetActive(false);

  // Forty hours hold five refill periods, but with one spin in store only two more fit under the
  // limit.
  engine::Clock::Advance(40 * 3600);  // long away: two more at once, never above three
  w->SetActive(true);
  Frames(1);
  EXPECT_EQ(dial->adsCount, 3);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("DialAdsCount"), 3);
  w->SetActive(false);
}

// The congratulation window raises the open flag, and on closing clears it only if no other window
// needs it. Both cases are played: first alone, then over the dial.
TEST_F(HudWindowsTest, ACongratulationShownAloneDoesNotLeaveTheWindowFlagBehind) {
  Hud().ShowCongratulationViewWithIcon("ui/gift", "text", 100, 120, false);
  EXPECT_TRUE(WindowFlags::isUIOpen);
  Find("congratulationView")->SetActive(false);
  EXPECT_FALSE(WindowFlags::isUIOpen);  // else the automatic pop-ups would stop for good

  Find("DialView")->SetActive(true);
  Hud().ShowCongratulationViewWithIcon("ui/gift", "text", 100, 120, false);
  Find("congratulationView")->SetActive(false);
  EXPECT_TRUE(WindowFlags::isUIOpen);  // the dial is still up
  Find("DialView")->SetActive(false);
  EXPECT_FALSE(WindowFlags::isUIOpen);
}

// The diamond store and the ranking hold the window flags as every window does; the store, over
// another window, leaves the flags to it, whichever way either is closed.
TEST_F(HudWindowsTest, WindowsRaiseTheFlagsAndAStoreOverAnotherWindowLeavesThemToIt) {
  // Puts the raised flags into one string, so a failed check names them. With the third flag down
  // the string ends in a space, as in "layer open ".
  auto flags = [] {
    return std::string(WindowFlags::isUILayer ? "layer " : "") + (WindowFlags::isUIOpen ? "open " : "") +
           (WindowFlags::isOtherLayerOpen ? "other" : "");
  };
  WindowRegistry& windows = *WindowRegistry::Instance();
  for (const char* name : {"CarDiamondStoreView", "RankView"}) {
    SCOPED_TRACE(name);
    windows.Open(name);
    EXPECT_EQ(flags(), "layer open other");
    windows.Close(name);  // not through its own button
    EXPECT_EQ(flags(), "");
  }
  windows.Open("SpeedUpWindow");
  windows.Open("CarDiamondStoreView");
  EXPECT_TRUE(CarDiamondStoreView::isSecondView);
  // The speed window does not raise the third flag, and a store opened over it does not add it
  // either.
  EXPECT_EQ(flags(), "layer open ");
  Run("press DiamondStoreClose");
  EXPECT_EQ(flags(), "layer open ") << "the speed window still holds the board";
  windows.Close("SpeedUpWindow");
  EXPECT_EQ(flags(), "");

  // The dial raises all three flags itself, unlike the speed window, so this shows that a closing
  // store leaves the third one standing too.
  Find("DialView")->SetActive(true);
  windows.Open("CarDiamondStoreView");
  windows.Close("CarDiamondStoreView");
  EXPECT_EQ(flags(), "layer open other") << "the dial's own flags";
  Find("DialView")->SetActive(false);
  EXPECT_EQ(flags(), "");
}

}  // namespace
}  // namespace game::test
