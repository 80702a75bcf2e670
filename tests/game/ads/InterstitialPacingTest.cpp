/*
 * Checks when window closes and chicken mode put an interstitial on screen. Both ways keep a count
 * that goes up with each call, show an ad once the count is high enough and one is ready, and then
 * start again from 0. The main scene's count is InterstitialPacing::openNum against needOpenNum,
 * which SetUp sets to 5; chicken mode has its own in SessionCounters. These counts are shared
 * static state, so SetUp clears them before each test.
 */
#include <gtest/gtest.h>

#include "AdsTestEnv.h"
#include "game/ads/ChickenAdPacing.h"
#include "game/ads/InterstitialPacing.h"
#include "game/ads/RewardedAdListener.h"
#include "game/state/GameFlags.h"
#include "game/state/SessionCounters.h"

namespace game::test {
namespace {

class InterstitialPacingTest : public AdsTestEnv {
 protected:
  // One qualifying window close of the main scene; true when it put an interstitial up.
  static bool Close() {
    CarGameManager::ShowInterstitialAd();
    const bool shown = Net::Instance().showing() && Net::Instance().showingKind() == Net::Kind::Interstitial;
    // Ends the ad and restores what the next close needs: isAd down, as a raised flag blocks the
    // show, and a freshly loaded ad. A close that shows nothing runs no frames, so no ad loads
    // during it.
    if (shown) {
      Net::Instance().Finish(Net::Outcome::Completed);
      GameFlags::isAd = false;  // the controller's interstitial handler
      LoadAds();
    }
    return shown;
  }
};

TEST_F(InterstitialPacingTest, TheFifthCloseShowsAndResetsTheCount) {
  LoadAds();
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Close()) << "close " << i;
  EXPECT_TRUE(Close());
  EXPECT_EQ(InterstitialPacing::openNum, 0);
  EXPECT_EQ(Tracked("show_interstitial"), 1);
  // A full second round proves that the count restarts from 0 and that five closes are needed
  // again.
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Close()) << "second round, close " << i;
  EXPECT_TRUE(Close());
}

TEST_F(InterstitialPacingTest, ADueAdWaitsForTheNextCloseThatFindsOne) {
  for (int i = 1; i <= 4; ++i) Close();
  Net::Instance().SetReadyOverride(false);
  EXPECT_FALSE(Close());
  EXPECT_FALSE(Close());
  // Four closes plus two without an ad make 6. The show after that comes at a count of 7, so the
  // limit is a minimum and not an exact match.
  EXPECT_EQ(InterstitialPacing::openNum, 6);
  Net::Instance().SetReadyOverride(true);
  EXPECT_TRUE(Close());
  EXPECT_EQ(InterstitialPacing::openNum, 0);
}

TEST_F(InterstitialPacingTest, NoInterstitialOverARunningAd) {
  LoadAds();
  // One short of the limit, so the next call is due and only isAd can hold it back. The call still
  // counts, from 4 to 5.
  InterstitialPacing::openNum = 4;
  GameFlags::isAd = true;
  CarGameManager::ShowInterstitialAd();
  EXPECT_FALSE(Net::Instance().showing());
  EXPECT_EQ(InterstitialPacing::openNum, 5);
  GameFlags::isAd = false;
  EXPECT_TRUE(Close());
}

TEST_F(InterstitialPacingTest, RemovedAdsStopInterstitialsOnly) {
  LoadAds();
  Net::Instance().RemoveAds();
  EXPECT_TRUE(AdsManagerScript::IsAdRemoved());
  // Twelve closes would be enough for two shows at a limit of five.
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(Close());
  EXPECT_EQ(InterstitialPacing::openNum, 0) << "the counter does not move while ads are removed";
  // Twelve calls also pass the eleventh, at which chicken mode would otherwise show its ad.
  for (int i = 0; i < 12; ++i) ChickenAdPacing::ShowInterstitialAd();
  EXPECT_FALSE(Net::Instance().showing());
  EXPECT_EQ(SessionCounters::Get().showInterstitialNum, 12) << "chicken mode counts on";

  int paid = 0;
  RewardedAdListener w;
  w.Listen("ShowBuild", [&] { ++paid; }, [] {});
  AdsManagerScript::ShowRewardedAd("ShowBuild");
  ASSERT_TRUE(Net::Instance().showing()) << "rewarded ads stay";
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(paid, 1);

  // Reset on the network keeps the removal, as the next test shows, so lifting it takes this
  // separate call.
  Net::Instance().ResetRemoveAds();
  EXPECT_FALSE(AdsManagerScript::IsAdRemoved());
}

TEST_F(InterstitialPacingTest, TheRemovedStateOutlivesARestartOfTheAdLayer) {
  Net::Instance().RemoveAds();
  Net::Instance().Reset();
  EXPECT_TRUE(AdsManagerScript::IsAdRemoved());
}

TEST_F(InterstitialPacingTest, ChickenModeShowsOnTheEleventhCall) {
  LoadAds();
  for (int i = 1; i <= 10; ++i) {
    ChickenAdPacing::ShowInterstitialAd();
    EXPECT_FALSE(Net::Instance().showing()) << "call " << i;
  }
  // Taken just before the show, since the signal may have other listeners; only the difference of
  // one matters.
  const int listeners = AdsManagerScript::InterstitialAdCompleted.listenerCount();
  ChickenAdPacing::ShowInterstitialAd();
  ASSERT_TRUE(Net::Instance().showing());
  EXPECT_EQ(SessionCounters::Get().showInterstitialNum, 0);
  EXPECT_FALSE(GameFlags::isAd) << "chicken mode leaves isAd alone";
  EXPECT_EQ(AdsManagerScript::InterstitialAdCompleted.listenerCount(), listeners + 1);
  Net::Instance().Finish(Net::Outcome::Completed);
  EXPECT_EQ(AdsManagerScript::InterstitialAdCompleted.listenerCount(), listeners) << "it listened once";
  EXPECT_EQ(Tracked("show_interstitial"), 1);
}

TEST_F(InterstitialPacingTest, ChickenModeKeepsCountingWhenNoAdIsReady) {
  // No frames run between these calls, so no ad gets loaded and the count passes eleven without a
  // show. The thirteenth call then finds an ad and resets it.
  for (int i = 1; i <= 12; ++i) ChickenAdPacing::ShowInterstitialAd();
  EXPECT_EQ(SessionCounters::Get().showInterstitialNum, 12);
  LoadAds();
  ChickenAdPacing::ShowInterstitialAd();
  EXPECT_TRUE(Net::Instance().showing());
  EXPECT_EQ(SessionCounters::Get().showInterstitialNum, 0);
  // Its one-time listener on the process-wide signal goes with the ad, not into the next test.
  Net::Instance().Finish(Net::Outcome::Completed);
}

}  // namespace
}  // namespace game::test
