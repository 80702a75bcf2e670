/*
 * Exercises a request for a rewarded video from the button press to the end of the ad. Script
 * commands set whether an ad is ready and finish or skip the one showing, while Ask registers a
 * listener and then calls ShowRewardAd. With no ad ready the request waits three seconds behind
 * the loading card and ends in either the ad or one warning; with an ad ready it is served at
 * once. Results are read from the canvas flags, GameFlags::isAd, the tracking counts and the two
 * counters the listener raises.
 */
#include <gtest/gtest.h>

#include "../MainSceneFixture.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedAdListener.h"
#include "game/flow/CanvasManager.h"
#include "game/state/GameFlags.h"
#include "platform/AdNetwork.h"
#include "platform/Tracking.h"

namespace game::test {
namespace {

// CanvasManager::ShowRewardAd in the running main scene.
class RewardRequestTest : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    StartMainScene();
    // Tracking is a shared instance, so it is emptied once the scene has started; the exact counts
    // below then hold only what the test itself causes.
    platform::Tracking::Instance().Clear();
  }
  // A window of `place` that listens while open asks for a video.
  void Ask(const std::string& place) {
    // The listener has to be in place before the request, because a ready ad is already showing
    // when ShowRewardAd returns.
    ads.Listen(place, [this] { ++paid; }, [this] { ++skipped; });
    Hud().ShowRewardAd(place);
  }
  static CanvasManager& Hud() { return *CanvasManager::Instance(); }
  // Frames for `seconds`, counting how often the warning box came up.
  int WarningsDuring(float seconds) {
    // Counts changes from hidden to visible: a box that stays up for many frames counts once, and
    // one already up at the start counts only if it goes away and returns.
    int shown = 0;
    bool up = Hud().Warning->activeSelf();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frames(1);
      const bool now = Hud().Warning->activeSelf();
      if (now && !up) ++shown;
      up = now;
    }
    return shown;
  }
  RewardedAdListener ads;
  int paid = 0;
  int skipped = 0;
};

TEST_F(RewardRequestTest, NoAdReadyGivesOneWarningAndNoHandlerRuns) {
  Run("ad ready off");
  Ask("LevelUp");
  EXPECT_TRUE(Hud().isAdLoading);
  ASSERT_NE(Hud().Loading, nullptr);
  EXPECT_TRUE(Hud().Loading->activeSelf());
  EXPECT_FALSE(GameFlags::isAd);
  // 2.9 seconds are 174 frames, just short of the three-second wait, so no warning may come yet.
  // The one counted in the next six seconds therefore belongs to the end of the wait.
  EXPECT_EQ(WarningsDuring(2.9f), 0);
  EXPECT_EQ(WarningsDuring(6), 1);
  EXPECT_FALSE(Hud().isAdLoading);
  EXPECT_FALSE(Hud().Loading->activeSelf());
  EXPECT_FALSE(GameFlags::isAd);
  EXPECT_EQ(paid + skipped, 0);
  EXPECT_EQ(platform::Tracking::Instance().Count("total_rewarded"), 0);
  Hud().Warning->SetActive(true);
  EXPECT_EQ(Hud().Warning->GetChild(0)->GetComponentInChildren<engine::Text>(true)->text(),
            CanvasManager::LocalText("NetWordBroken"));
}

TEST_F(RewardRequestTest, AnAdThatArrivesDuringTheWaitIsShownAfterIt) {
  Run("ad ready off");
  Ask("Dial");
  Wait(1);
  Run("ad ready on");
  // 1 + 1.5 = 2.5 seconds have passed, and the ad has been ready for the last 1.5 of them. The 0.6
  // that follow bring the total to 3.1, just past the wait.
  Wait(1.5f);
  EXPECT_EQ(platform::AdNetwork::Showing(), nullptr) << "the wait runs its full three seconds";
  Wait(0.6f);
  ASSERT_NE(platform::AdNetwork::Showing(), nullptr);
  EXPECT_EQ(platform::AdNetwork::Showing()->showingPlace(), "Dial");
  EXPECT_TRUE(GameFlags::isAd);
  EXPECT_FALSE(Hud().isAdLoading);
  EXPECT_EQ(platform::Tracking::Instance().Count("show_rewarded_Dial"), 1);
  EXPECT_EQ(platform::Tracking::Instance().Count("total_rewarded"), 1);
  Run("ad complete");
  EXPECT_EQ(paid, 1);
}

TEST_F(RewardRequestTest, AReadyAdShowsAtOnce) {
  Run("ad ready on");
  Ask("SpeedUp");
  ASSERT_NE(platform::AdNetwork::Showing(), nullptr);
  EXPECT_TRUE(GameFlags::isAd);
  EXPECT_FALSE(Hud().isAdLoading);
  EXPECT_EQ(platform::Tracking::Instance().Count("show_rewarded_SpeedUp"), 1);
  Run("ad skip");
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(paid, 0);
}

// One press, one request: presses while the loading card waits ask for nothing more, and a
// window closed during the wait takes its request with it.
TEST_F(RewardRequestTest, ARequestIsAskedOnceAndGoesWithItsWindow) {
  Run("ad ready off");
  Ask("UnlockMist");
  // The repeated presses call ShowRewardAd directly, which leaves the one listener from Ask in
  // place.
  Hud().ShowRewardAd("UnlockMist");
  Wait(1);
  Hud().ShowRewardAd("UnlockMist");
  Run("ad ready on");
  // This is 3.5 seconds after the first press but only 2.5 after the last one, so an ad showing
  // now also proves that a later press does not restart the wait.
  Wait(2.5f);
  ASSERT_NE(platform::AdNetwork::Showing(), nullptr);
  Run("ad complete");
  EXPECT_EQ(paid, 1);
  // Four seconds outlast a full wait, so a request left over from the extra presses would show its
  // ad by now.
  Wait(4);
  EXPECT_EQ(platform::AdNetwork::Showing(), nullptr) << "the extra presses asked for nothing";
  EXPECT_EQ(platform::Tracking::Instance().Count("total_rewarded"), 1);
  EXPECT_FALSE(GameFlags::isAd);

  Run("ad ready off");
  Ask("UnlockMist");
  Wait(1);
  ads.Stop();  // the panel closes
  Run("ad ready on");
  // Stopping the listener one second into the wait must suppress both outcomes, the ad that has
  // become ready and the warning.
  EXPECT_EQ(WarningsDuring(4), 0);
  EXPECT_EQ(platform::AdNetwork::Showing(), nullptr) << "nobody waits for that video any more";
  EXPECT_FALSE(Hud().isAdLoading);
  EXPECT_FALSE(Hud().Loading->activeSelf());
  EXPECT_FALSE(GameFlags::isAd);
  Ask("LevelUp");
  EXPECT_NE(platform::AdNetwork::Showing(), nullptr) << "the next press is served";
}

// An ad nobody listens for any more (its window closed while it played) still ends the ad state.
TEST_F(RewardRequestTest, TheAdStateEndsWithTheAdEvenWhenNobodyListens) {
  Run("ad ready on");
  Ask("BuildUnlockReward");
  // The listener goes while the ad is on screen, so the completion can pay nobody, yet isAd still
  // has to be cleared or the game would stay in its ad state.
  ads.Stop();
  ASSERT_TRUE(GameFlags::isAd);
  Run("ad complete");
  EXPECT_FALSE(GameFlags::isAd);
  EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace game::test
