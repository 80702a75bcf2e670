/*
 * Buys, renews, restores and lapses the gold membership and checks what it brings: two slots, two
 * runners, a speed of 1.5, no ads and 50 diamonds a day. Membership is held in three places that
 * have to agree: what the store says is owned, the IsGoldVip key and the loaded PlayerProgress.
 * Tests upset one of them and then restart, reload the scene or press restore, which is when the
 * store is asked again. Calling LastLoginNow before a start keeps that start from counting as a
 * new day.
 */
#include <gtest/gtest.h>

#include "MemberFixture.h"
#include "game/state/BoostState.h"
#include "game/state/Membership.h"
#include "game/state/ManagerTask.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"
#include "platform/AdNetwork.h"
#include "game/windows/MemberLayerView.h"
#include "platform/Tracking.h"

namespace game::test {
namespace {

class GoldVipTest : public MemberFixture {};

TEST_F(GoldVipTest, SubscribingGivesSlotsSpeedNoAdsAndTodaysDiamonds) {
  LastLoginNow();
  Start();
  const int slots = Slots(), runners = PlayerProgress::Get().roleMaxNum;
  const double diamonds = Diamonds();
  // Before joining the limit is exactly the level's own, so the two extra runners below come from
  // the membership.
  ASSERT_EQ(runners, LevelRunners());
  Subscribe();
  EXPECT_EQ(PlayerProgress::Get().isGoldVip, 1);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("IsGoldVip"), 1);
  EXPECT_EQ(Slots(), slots + 2);
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, runners + 2);
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeed, 1.5f);
  EXPECT_FLOAT_EQ(ManagerUserInfo::GetFloatDataByKey("SpeedBuffNum"), 1.5f);
  EXPECT_TRUE(platform::AdNetwork::Instance().IsAdRemoved());
  EXPECT_NEAR(Diamonds() - diamonds, 50, 1e-6);
  EXPECT_TRUE(IsOpen("congratulationView"));
  EXPECT_EQ(platform::Tracking::Instance().Count("vipmembership"), 1);
  EXPECT_FALSE(Find("Loading")->activeSelf());
}

TEST_F(GoldVipTest, SubscribingAgainOnlyRenews) {
  LastLoginNow();
  Start();
  Subscribe();
  Find("congratulationView")->SetActive(false);
  // Taken after the first subscription, so equal values below show that the second purchase adds
  // no slots, no runners and no further diamonds for the day.
  const int slots = Slots(), runners = PlayerProgress::Get().roleMaxNum;
  const double diamonds = Diamonds();
  Find("MemberLayerView")->GetComponent<MemberLayerView>()->SubscribeGoldVip();
  Run("store complete");
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("VipSubscribeTime"), 7);
  EXPECT_EQ(Slots(), slots);
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, runners);
  EXPECT_NEAR(Diamonds(), diamonds, 1e-6);
}

TEST_F(GoldVipTest, AMemberKeepsTheLevelsRunnerLimitPlusTwoAfterARestart) {
  LastLoginNow();
  Start();
  Subscribe();
  const int slots = Slots();
  LastLoginNow();
  Restart();
  EXPECT_EQ(PlayerProgress::Get().isGoldVip, 1);
  // The start has to arrive at the level's limit plus two once; adding to a limit that already
  // held the bonus would give plus four.
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, LevelRunners() + 2);
  EXPECT_EQ(Slots(), slots);
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeed, 1.5f);
}

TEST_F(GoldVipTest, ALapsedSubscriptionEndsTheMembershipAtTheNextStart) {
  LastLoginNow();
  Start();
  const int slots = Slots();
  Subscribe();
  // Changes the store alone; the save and the loaded progress still say member.
  Run("store lapse");
  EXPECT_EQ(PlayerProgress::Get().isGoldVip, 1);  // known only at the next check
  LastLoginNow();
  Restart();
  EXPECT_EQ(PlayerProgress::Get().isGoldVip, 0);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("IsGoldVip"), 0);
  EXPECT_EQ(Slots(), slots);
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, LevelRunners());
  EXPECT_FLOAT_EQ(ManagerUserInfo::GetFloatDataByKey("SpeedBuffNum"), 1.0f);
  EXPECT_FALSE(platform::AdNetwork::Instance().IsAdRemoved());
  // Marks the run in which the lapse was found. The start after it finds no membership to end, so
  // the flag is false there.
  EXPECT_TRUE(Game().isVipPast);
  // And it stays ended in later starts.
  LastLoginNow();
  Restart();
  EXPECT_EQ(PlayerProgress::Get().isGoldVip, 0);
  EXPECT_FALSE(Game().isVipPast);
}

TEST_F(GoldVipTest, AMemberSeesNoInterstitialsUntilTheMembershipEnds) {
  LastLoginNow();
  Start();
  Run("ad ready on");
  Subscribe();
  // One call need not show an ad even to a player without membership, so ten are made before the
  // silence counts.
  for (int i = 0; i < 10; ++i) CarGameManager::ShowInterstitialAd();
  EXPECT_EQ(platform::AdNetwork::Showing(), nullptr);
  Run("store lapse");
  LastLoginNow();
  Restart();
  // Ads are made ready again after the restart; otherwise the loop below could stay without one
  // for a reason that has nothing to do with the membership.
  Run("ad ready on");
  for (int i = 0; i < 10 && !platform::AdNetwork::Showing(); ++i) CarGameManager::ShowInterstitialAd();
  EXPECT_NE(platform::AdNetwork::Showing(), nullptr);
}

TEST_F(GoldVipTest, BackFromAnotherSceneALapsedMembershipEndsAtOnce) {
  // A board with as many slots as its level allows, as every real save has.
  ManagerUserInfo::SetDataByKey("Level", 1);
  ManagerUserInfo::SetDataByKey("recent_level_reward", 1);
  LastLoginNow();
  Start();
  const int slots = Slots();
  Subscribe();
  Run("store lapse");
  // The store stays initialised over the scene change, so the start itself sees the lapse.
  LastLoginNow();
  // Loads the scene in place instead of going through Restart, so the running store keeps what it
  // knows.
  ASSERT_TRUE(engine::Engine::Instance().LoadScene("mainScene"));
  Frames(3);
  EXPECT_EQ(PlayerProgress::Get().isGoldVip, 0);
  EXPECT_TRUE(Game().isVipPast);
  EXPECT_EQ(Slots(), slots);
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, LevelRunners());
}

TEST_F(GoldVipTest, AnOwnedSubscriptionIsRestoredForAPlayerWhoseSaveLostIt) {
  LastLoginNow();
  Start();
  Subscribe();
  // The save forgets the membership while the store still owns it. The start has to take the
  // store's word and bring back the two runners along with the status.
  ManagerUserInfo::SetDataByKey("IsGoldVip", 0);
  LastLoginNow();
  Restart();
  EXPECT_EQ(PlayerProgress::Get().isGoldVip, 1);
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, LevelRunners() + 2);
}

TEST_F(GoldVipTest, AMembershipRestoredAtStartHasItsTwoSlotsNowAndLater) {
  LastLoginNow();
  Start();
  const int slots = Slots();
  // Bought on another device: this save knows nothing of it.
  Store().Own(Membership::kProduct);
  LastLoginNow();
  Restart();
  ASSERT_EQ(PlayerProgress::Get().isGoldVip, 1);
  EXPECT_EQ(Slots(), slots + 2);
  // The second restart checks that the two slots were kept and not granted again, which would show
  // as four.
  LastLoginNow();
  Restart();
  EXPECT_EQ(Slots(), slots + 2);
}

TEST_F(GoldVipTest, TheDailyDiamondsComeOnceADay) {
  LastLoginNow();
  Start();
  Subscribe();
  const double afterJoining = Diamonds();
  LastLoginNow();
  Restart();  // same day
  EXPECT_NEAR(Diamonds(), afterJoining, 1e-6);
  engine::Clock::Advance(86400);
  LastLoginYesterday();
  // Written after the clock has moved, because it is counted from the present: now less 86400
  // seconds puts the last login one day back.
  ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(static_cast<long long>(engine::Clock::Now()) - 86400));
  Restart();  // the next day
  EXPECT_NEAR(Diamonds() - afterJoining, 50, 1e-6);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("IsGetDailyVipReward"), 1);
  LastLoginNow();
  Restart();
  // Still measured from the day of joining: a second payment on the new day would make this 100.
  EXPECT_NEAR(Diamonds() - afterJoining, 50, 1e-6);
}

// Runs shorter than the offline check leave "LoginTime" on the day before: the day's diamonds and
// the daily quests' fresh start still come once that day, not at every start.
TEST_F(GoldVipTest, ShortRunsMakeNoNewDay) {
  LastLoginNow();
  Start();
  Subscribe();
  const double afterJoining = Diamonds();
  engine::Clock::Advance(86400);
  ManagerUserInfo::SetDataByKey("LoginTime", std::to_string(static_cast<long long>(engine::Clock::Now()) - 86400));
  Restart();  // the next day, a run of half a second: "LoginTime" stays where it was
  ASSERT_NEAR(Diamonds() - afterJoining, 50, 1e-6);
  // The condition the loop below rests on: LoginTime still names the day before, so a start that
  // went by it alone would take each run for a new day.
  ASSERT_EQ(ManagerUserInfo::GetLongDataByKey("LoginTime"), static_cast<long long>(engine::Clock::Now()) - 86400);
  // Points into this run's task list and is used before the next restart; afterwards the task is
  // looked up again.
  ModelTask* quest = nullptr;
  for (ModelTask& t : SavedRecords::Get().taskInfoList)
    if (t.TaskId == "1900") quest = &t;
  ASSERT_NE(quest, nullptr);
  // Any count but 0 would do as a mark, since fresh daily quests start from 0. It is saved next,
  // so that the following runs can find it.
  quest->CurAchieveNum = 3;
  ManagerTask::SetTaskXmlData(*quest);
  // If each start paid the daily diamonds, the gain would read 100 after the first of these runs
  // instead of 50.
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    Restart();
    EXPECT_NEAR(Diamonds() - afterJoining, 50, 1e-6);
    for (const ModelTask& t : SavedRecords::Get().taskInfoList)
      if (t.TaskId == "1900") {
        EXPECT_EQ(t.CurAchieveNum, 3) << "the daily quests started again";
      }
  }
}

// The lapse found at a start takes the member's pace from the runners at once.
TEST_F(GoldVipTest, ALapsedMembersRunnersLoseTheirPaceAtOnce) {
  LastLoginNow();
  Start();
  Subscribe();
  ASSERT_FLOAT_EQ(BoostState::Get().buffSpeed, 1.5f);
  Run("store lapse");
  LastLoginNow();
  Restart();
  ASSERT_EQ(PlayerProgress::Get().isGoldVip, 0);
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeed, 1.0f);
  // The pace is checked again after two seconds, so that a later update cannot quietly bring 1.5
  // back.
  Wait(2);
  EXPECT_FLOAT_EQ(BoostState::Get().buffSpeed, 1.0f);
}

TEST_F(GoldVipTest, TheGreetingShowsOnlyTheFirstTime) {
  Start();
  Run("press vipBtn");
  EXPECT_TRUE(Find("greeting")->activeSelf());
  // Long enough for the greeting to close by itself; nothing is pressed.
  Wait(3.2f);
  EXPECT_FALSE(Find("greeting")->activeSelf());
  // The window is closed and opened again in the same run, so it is the second visit that goes
  // without a greeting, not just a second start.
  Run("press MemberClose");
  Run("press vipBtn");
  EXPECT_FALSE(Find("greeting")->activeSelf());
}


TEST_F(GoldVipTest, RestoringFindsASubscriptionBoughtElsewhere) {
  LastLoginNow();
  Start();
  Run("press vipBtn");
  Run("press restoreBtn");
  // The answer to a restore does not come at once: Loading shows right after the press and is gone
  // within 0.6 seconds.
  Wait(0.6f);
  EXPECT_EQ(PlayerProgress::Get().isGoldVip, 0);  // nothing owned
  // Gives the product to the store alone, so the membership can reach the player only through the
  // restore button, without a restart.
  Store().Own("Gold Membership");
  Run("press restoreBtn");
  EXPECT_TRUE(Find("Loading")->activeSelf());
  Wait(0.6f);
  EXPECT_FALSE(Find("Loading")->activeSelf());
  EXPECT_EQ(PlayerProgress::Get().isGoldVip, 1);
  // The buttons follow the new status with the next frame, so one has to pass before they are
  // read.
  Frames(1);
  EXPECT_TRUE(Find("vipMemberBtn")->activeSelf());
  EXPECT_FALSE(Find("restoreBtn")->activeSelf());
}

}  // namespace
}  // namespace game::test
