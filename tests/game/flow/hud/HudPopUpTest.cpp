/*
 * Checks when the HUD opens a window by itself and which one it picks. A countdown calls for a
 * pop-up once it is below zero and no window, video or lesson is in the way; PopWindow then walks
 * _openSort, passes over entries whose condition fails and marks the opened one in _bOpenList.
 * Tests that need a certain window force _openSort and call PopWindow themselves, and the others
 * let Wait run the countdown. Open windows show in the two shared WindowFlags, which must be clear
 * again before the next pop-up.
 */
#include <set>

#include "HudFixture.h"
#include "game/ads/AdsManagerScript.h"
#include "game/ads/InterstitialPacing.h"
#include "game/ads/RewardedAdListener.h"
#include "game/guide/TutorialController.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/BoostState.h"
#include "game/state/GameFlags.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SessionCounters.h"
#include "platform/AdNetwork.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/windows/FreeAnimalPopup.h"
#include "game/state/ManagerUserInfo.h"

namespace game::test {
namespace {

using HudPopUpTest = HudFixture;

TEST_F(HudPopUpTest, TheFirstPopUpComesAfterTheFullIntervalAndNotBefore) {
  ASSERT_FLOAT_EQ(Hud().popUps.AutoShowPageInterval, 180);
  Wait(179.0f);
  EXPECT_EQ(ShownEntries(), 0);
  Wait(1.5f);
  EXPECT_EQ(ShownEntries(), 1);
  // The pop-up came at 180 s and restarted the countdown, so at 180.5 s about 179.5 s are left.
  EXPECT_GT(Hud().popUps._autoShowPageCountdown, 178.0f);
}

TEST_F(HudPopUpTest, AnOpenWindowHoldsThePopUpUntilItCloses) {
  Wait(10);
  Find("BubbleView")->SetActive(true);  // a window that leaves the countdown alone on closing
  ASSERT_TRUE(WindowFlags::isUILayer && WindowFlags::isUIOpen);
  Wait(200);
  EXPECT_EQ(ShownEntries(), 0);
  // The countdown runs on below zero while the window is up: 210 s of a 180 s interval leave about
  // -30.
  EXPECT_LT(Hud().popUps._autoShowPageCountdown, 0);
  Find("BubbleView")->SetActive(false);
  EXPECT_FALSE(WindowFlags::isUILayer || WindowFlags::isUIOpen);
  // One frame is enough, as the countdown is long due and only the window flags held it back.
  Frames(1);
  EXPECT_EQ(ShownEntries(), 1);
}

TEST_F(HudPopUpTest, WithSpeedAndAutoMergeRunningTheQueueStillOpensTheBalloonOrTheDial) {
  BoostState::Get().buffSpeedTime = 5000;
  BoostState::Get().buffAutoMergeTime = 900;
  PlayerProgress::Get().isFree = 0;
  ASSERT_FALSE(Game().GetTotalBubblesFactor() > 0);
  int dialOpens = 0;
  // Speed and auto-merge have time left and no free animal is on offer, so only entries 1 and 2
  // may open in any round. Eight rounds make four cycles of those two.
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    Hud().PopWindow();
    std::set<int> shown;
    for (auto& [entry, on] : Hud().popUps._bOpenList)
      if (on) shown.insert(entry);
    EXPECT_FALSE(shown.empty());
    for (int e : shown) EXPECT_TRUE(e == 1 || e == 2) << "entry " << e;
    EXPECT_FALSE(IsOpen("SpeedUpWindow"));
    EXPECT_FALSE(IsOpen("AutoMergeView"));
    dialOpens += IsOpen("DialView") ? 1 : 0;
    CloseAllWindows();
  }
  // Each cycle opens the balloon and the dial once, in its own order.
  EXPECT_EQ(dialOpens, 4);
}

TEST_F(HudPopUpTest, TheQueueOpensTheBoostWindowsOnlyWhileTheirBoostIsIdle) {
  BoostState::Get().buffSpeedTime = 0;
  // Entry 3, the speed window, is put first so that the outcome does not hang on the queue's own
  // order.
  Hud().popUps._openSort = {3, 1, 2, 4, 5, 6};
  Hud().PopWindow();
  EXPECT_TRUE(IsOpen("SpeedUpWindow"));
  EXPECT_TRUE(WindowFlags::isUILayer && WindowFlags::isUIOpen);
  // A value below zero makes the restart visible: after the close it must read the full interval
  // again.
  Hud().popUps._autoShowPageCountdown = -3;
  Find("SpeedUpWindow")->SetActive(false);
  EXPECT_FALSE(WindowFlags::isUILayer || WindowFlags::isUIOpen);
  // Closing the speed window gives the player a full interval before the next pop-up.
  EXPECT_FLOAT_EQ(Hud().popUps._autoShowPageCountdown, Hud().popUps.AutoShowPageInterval);

  Hud().InitOpenState();
  // Entry 4, auto-merge, now comes first, but its boost still has 30 s left, so the queue moves on
  // to entry 1.
  Hud().popUps._openSort = {4, 1, 2, 3, 5, 6};
  BoostState::Get().buffAutoMergeTime = 30;
  Hud().PopWindow();
  EXPECT_FALSE(IsOpen("AutoMergeView"));
  EXPECT_TRUE(Hud().popUps._bOpenList[1]);
}

TEST_F(HudPopUpTest, TheFreeAnimalOfferReturnsAfterAMinuteOfPlay) {
  PlayerProgress::Get().isFree = 0;
  // Starts the minute from zero: at 59.5 s nothing is offered yet, at 60.5 s the offer is back and
  // saved.
  SessionCounters::Get().freeTime = 0;
  Wait(59.5f);
  EXPECT_EQ(PlayerProgress::Get().isFree, 0);
  Wait(1.0f);
  EXPECT_EQ(PlayerProgress::Get().isFree, 1);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("IsExitFree"), 1);
}

TEST_F(HudPopUpTest, TheFreeAnimalPopUpWaitsForItsCountdownAndRestartsItWhenClosed) {
  // The row is found by the best animal's level: getMaxBuildLv 5 picks FreeBuild5, whose
  // FreeBuildLv 4 is the level the popup must offer.
  ASSERT_TRUE(CarGlobalKeyValue::LoadFormXmlDic["FreeBuildInfo"].load_string(
      "<FreeBuildInfo><FreeBuild5><FreeBuildLv>4</FreeBuildLv></FreeBuild5></FreeBuildInfo>"));
  PlayerProgress::Get().getMaxBuildLv = 5;
  PlayerProgress::Get().isFree = 1;
  Hud().freeOffer._freeAnimalCountdown = 1;
  Hud().popUps._openSort = {6, 2, 1, 3, 4, 5};  // the dial stands in while the offer waits
  Hud().PopWindow();
  EXPECT_FALSE(IsOpen("FreeAnimalPopup"));
  EXPECT_FALSE(Hud().popUps._bOpenList[6]);
  CloseAllWindows();

  // Takes the offer's countdown of 1 s below zero, and entry 6, still first in the order and not
  // yet marked, can open.
  Wait(1.2f);
  ASSERT_LT(Hud().freeOffer._freeAnimalCountdown, 0);
  ASSERT_FALSE(WindowFlags::isUILayer || WindowFlags::isUIOpen) << OpenWindows();
  Hud().PopWindow();
  ASSERT_TRUE(IsOpen("FreeAnimalPopup"));
  EXPECT_TRUE(Hud().popUps._bOpenList[6]);
  auto* popup = Find("FreeAnimalPopup")->GetComponent<FreeAnimalPopup>();
  EXPECT_EQ(popup->level, 4);
  popup->CloseView();
  EXPECT_FLOAT_EQ(Hud().freeOffer._freeAnimalCountdown, 120);
  EXPECT_FALSE(WindowFlags::isUILayer || WindowFlags::isUIOpen);
}

// While a video is asked for or plays, or a lesson runs, nothing pops up over it; a full
// interval after it ends, the queue goes on.
TEST_F(HudPopUpTest, NothingPopsUpOverAnAdOrALesson) {
  struct Case {
    const char* what;
    std::function<void()> begin, end;
  };
  // Declared outside the loop because the cases' lambdas hold it by reference; it is stopped after
  // every case so that no request reaches the next one.
  RewardedAdListener asker;
  const Case cases[] = {
      {"a showing video",
       [&] {
         Run("ad ready on");
         asker.Listen("ShowBuild", [] {}, [] {});
         Hud().ShowRewardAd("ShowBuild");
       },
       [&] { Run("ad complete"); }},
      {"a video being fetched",
       [&] {
         Run("ad ready off");
         asker.Listen("ShowBuild", [] {}, [] {});
         Hud().ShowRewardAd("ShowBuild");
       },
       [&] { asker.Stop(); }},
      {"a later lesson",
       [&] {
         ManagerUserInfo::SetDataByKey(TutorialController::Instance()->Extras[0].Key, 0);
         ASSERT_TRUE(TutorialController::Instance()->StartExtra(0));
       },
       [&] { TutorialController::Instance()->FinishExtra(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hud().InitOpenState();
    // The pop-up falls due 1 s into the wait of 2.9 s, so it is the ad or the lesson that holds it
    // back.
    Hud().popUps._autoShowPageCountdown = 1;
    c.begin();
    Wait(2.9f);  // the fetch gives up after three seconds; the others hold as long as they like
    EXPECT_EQ(ShownEntries(), 0) << OpenWindows();
    c.end();
    Wait(1);
    EXPECT_EQ(ShownEntries(), 0) << "a full interval follows";
    // With the second already waited this makes 181 s since the end, just past the interval of 180
    // s.
    Wait(Hud().popUps.AutoShowPageInterval);
    EXPECT_EQ(ShownEntries(), 1);
    CloseAllWindows();
    asker.Stop();
  }
}

// A window the queue opened is no visit of the player's: closing it brings no interstitial.
TEST_F(HudPopUpTest, NoInterstitialFollowsAWindowThePlayerDidNotOpen) {
  Run("ad ready on");
  BoostState::Get().buffSpeedTime = 0;
  // Set once for both halves, which differ in who opens the window: the queue's closes without an
  // interstitial, the one opened by the button closes with one.
  InterstitialPacing::openNum = 10;
  Hud().popUps._openSort = {3, 1, 2, 4, 5, 6};
  Hud().PopWindow();
  ASSERT_TRUE(IsOpen("SpeedUpWindow"));
  Find("SpeedUpWindow")->SetActive(false);
  EXPECT_EQ(platform::AdNetwork::Showing(), nullptr);
  EXPECT_FALSE(GameFlags::isAd);

  Find("speedBtn")->SetActive(true);
  Run("press speedBtn");
  ASSERT_TRUE(IsOpen("SpeedUpWindow"));
  Find("SpeedUpWindow")->SetActive(false);
  EXPECT_EQ(AdsManagerScript::ShowingPlace(), "interstitial") << "the player's own visit counts";
}

}  // namespace
}  // namespace game::test
