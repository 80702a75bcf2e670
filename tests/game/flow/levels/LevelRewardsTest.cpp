/*
 * Follows a level-up from the experience that causes it to the reward it pays. RefreshLevelData
 * raises the level; the reward is then paid at once when the level has no WaitTime, and otherwise
 * when the countdown ends, when a rewarded ad completes, or at the next start if the wait ran out
 * meanwhile. The claim time and the claimed level are kept in the saved data, which is why a
 * restart can resume or settle a wait. Tests write the saved level before the scene starts, then
 * pass time with Wait or, ahead of a restart, with the clock command.
 */
#include <gtest/gtest.h>

#include "../../MainSceneFixture.h"
#include "backend/sdl/UiArt.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BlocksManager.h"
#include "game/flow/levels/LevelUpView.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/GameFlags.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "platform/AdNetwork.h"

namespace game::test {
namespace {

// Fixture levels: 1 needs 10 experience and waits 60 s, 2 needs 20 / 120 s, 3 40 / 180 s,
// 4 80 / 240 s; rewards 1.5 x level coins (units 1) and 2 x level diamonds.
class LevelRewardsTest : public MainSceneFixture {
 protected:
  // Both keys must be saved before the scene starts and reads them. Giving the claimed level the
  // same value as the level leaves no older reward pending, so a test sees just the rewards of its
  // own level-ups.
  void StartAt(int level) {
    ManagerUserInfo::SetDataByKey("Level", level);
    ManagerUserInfo::SetDataByKey("recent_level_reward", level);
    StartMainScene();
  }
  LevelUpView& View() { return *LevelUpView::Instance(); }
  static float Countdown() { return CanvasManager::Instance()->levelRewardCountdown; }
  static int Slots() { return static_cast<int>(BlocksManager::Instance()->Blocks.size()); }
  // Turns the amount into a plain number, number x 1000^units, so 1.5 with units 1 gives 1500.
  // FixNumber works on a local copy and leaves the purse as it is.
  static double Diamonds() {
    BigNumber d = Purse::Get().diamond;
    d.FixNumber();
    return d.number * std::pow(1000.0, d.units);
  }
};

TEST_F(LevelRewardsTest, ANewPlayerHasNoRewardToClaim) {
  StartMainScene();
  EXPECT_EQ(LevelUpView::RecentRewardClaimedLevel(), 1);
  EXPECT_FALSE(LevelUpView::IsRewardClaimed(1));
  EXPECT_EQ(Slots(), 4);
  EXPECT_LT(Countdown(), 0);
  // Without a wait on level 1, only the rule that its reward does not exist keeps the window from
  // paying.
  GameTables::Get().LevelMap[1].WaitTime = 0;
  Run("press LevelBadge");
  EXPECT_TRUE(View().isOpen());
  EXPECT_EQ(Slots(), 4) << "looking at level 1 pays nothing";
  EXPECT_FALSE(LevelUpView::IsRewardClaimed(1));
}

TEST_F(LevelRewardsTest, TheGreetingSpeaksInItsOwnBoxClearOfTheHudCounters) {
  StartMainScene();
  Run("press LevelBadge");
  ASSERT_TRUE(View().isOpen());
  ASSERT_NE(View().dialogBox, nullptr);
  EXPECT_TRUE(View().dialogBox->activeInHierarchy());
  EXPECT_FALSE(View().dialogText->text().empty());
  EXPECT_FALSE(View().dialogName->text().empty()) << "the speaker is named";
  const engine::Rect box = View().dialogBox->WorldRect();
  for (const char* counter : {"coinText", "diamondText", "incomeSecText"}) {
    engine::Node* n = Find(counter);
    ASSERT_NE(n, nullptr) << counter;
    EXPECT_FALSE(box.Overlaps(n->WorldRect())) << counter;
  }
  EXPECT_FALSE(box.Overlaps(Find("LevelUpPanel")->WorldRect()));
  // Just past the three seconds the greeting stays up.
  Wait(3.1f);
  EXPECT_FALSE(View().dialogBox->activeSelf()) << "the greeting goes after three seconds";
}

TEST_F(LevelRewardsTest, OneLevelPerMergeAndTheSurplusWaits) {
  StartAt(3);
  // Level 3 needs 40, so 160 remain. That would also cover level 4's need of 80, yet one call
  // raises one level.
  Game().RefreshLevelData(200, false);
  EXPECT_EQ(PlayerProgress::Get().lv, 4);
  EXPECT_EQ(PlayerProgress::Get().exp, 160) << "200 - 40, kept for the next merge";
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("Level"), 4);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("Exp"), 160);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("AllExp"), 200);
  EXPECT_FLOAT_EQ(CanvasManager::Instance()->expImg->fillAmount, 1.0f) << "160 of 80, shown full";

  Game().RefreshLevelData(5, false);
  EXPECT_EQ(PlayerProgress::Get().lv, 5) << "the next merge checks against level 4's need";
  // 160 + 5 = 165, less the 80 that level 4 needs.
  EXPECT_EQ(PlayerProgress::Get().exp, 85);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("AllExp"), 205);
}

TEST_F(LevelRewardsTest, AtTheLastLevelExperienceGrowsWithoutALevelUp) {
  StartAt(5);  // the fixture's last row
  const int last = PlayerProgress::Get().lv;
  // There is no further row to level up to, so nothing is taken off the experience and the bar
  // stays full.
  Game().RefreshLevelData(100000, false);
  EXPECT_EQ(PlayerProgress::Get().lv, last);
  EXPECT_EQ(PlayerProgress::Get().exp, 100000);
  EXPECT_FLOAT_EQ(CanvasManager::Instance()->expImg->fillAmount, 1.0f);
}

TEST_F(LevelRewardsTest, LowLevelsPayWithoutAWindow) {
  StartAt(1);
  const double diamonds = Diamonds();
  const int slots = Slots();
  // Exactly level 1's need: reaching the number is enough, and no experience is left over.
  Game().RefreshLevelData(10, false);
  EXPECT_EQ(PlayerProgress::Get().lv, 2);
  EXPECT_FALSE(View().isOpen());
  EXPECT_FALSE(LevelUpView::IsRewardClaimed(2));
  EXPECT_FLOAT_EQ(Countdown(), 120);
  Frames(1);
  engine::Text* shown = CanvasManager::Instance()->TextLevelRewardCountdown;
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->node()->activeInHierarchy());
  EXPECT_EQ(shown->text(), "00:02:00");
  Wait(60);
  EXPECT_EQ(shown->text(), "00:01:00");

  // 119 s of level 2's 120 have passed, so the reward is still out; two more seconds cross the
  // line.
  Wait(59);
  EXPECT_FALSE(LevelUpView::IsRewardClaimed(2));
  Wait(2);
  EXPECT_TRUE(LevelUpView::IsRewardClaimed(2));
  EXPECT_EQ(LevelUpView::RecentRewardClaimedLevel(), 2);
  // Level 2 pays 2 x 2 = 4 diamonds.
  EXPECT_DOUBLE_EQ(Diamonds(), diamonds + 4);
  EXPECT_EQ(PlayerProgress::Get().MaxBlocksOfLevel, 5);
  EXPECT_EQ(slots, 4);
  EXPECT_EQ(Slots(), 6) << "levels up to 10 add a block; the fifth brings the locked slot";
  EXPECT_LT(Countdown(), 0);
  Frames(1);
  EXPECT_FALSE(shown->node()->activeSelf());

  // A level without a waiting time pays at the level-up itself.
  GameTables::Get().LevelMap[3].WaitTime = 0;
  // Exactly level 2's need, as the first level-up left no experience over.
  Game().RefreshLevelData(20, false);
  EXPECT_EQ(PlayerProgress::Get().lv, 3);
  EXPECT_FALSE(View().isOpen());
  EXPECT_TRUE(LevelUpView::IsRewardClaimed(3));
  // The 4 of level 2 and 2 x 3 = 6 of level 3.
  EXPECT_DOUBLE_EQ(Diamonds(), diamonds + 10);
}

TEST_F(LevelRewardsTest, LevelFiveAndUpOpenTheWindow) {
  StartAt(4);
  // Exactly level 4's need, which brings level 5, the first that opens the window by itself.
  Game().RefreshLevelData(80, false);
  EXPECT_EQ(PlayerProgress::Get().lv, 5);
  EXPECT_TRUE(View().isOpen());
  EXPECT_TRUE(WindowFlags::isUILayer);
  EXPECT_TRUE(WindowFlags::isUIOpen);
  Run("press BtnClose");
  EXPECT_FALSE(View().isOpen());
  EXPECT_FALSE(WindowFlags::isUILayer);
}

TEST_F(LevelRewardsTest, ALevelUpBehindAnAnnouncementOpensWhenItCloses) {
  StartAt(4);
  // The flags alone stand for the open window, as the level-up view looks at them and not at a
  // certain window.
  WindowFlags::isUIOpen = WindowFlags::isUILayer = true;  // the new-animal window is up
  PlayerProgress::Get().getMaxBuildLv = 8;
  Game().RefreshLevelData(80, true);
  EXPECT_EQ(PlayerProgress::Get().lv, 5);
  Frames(3);
  EXPECT_FALSE(View().isOpen());
  EXPECT_TRUE(View().HasQueued());
  // Clearing both flags is the signal: the queued level is shown on the next frame.
  WindowFlags::isUIOpen = WindowFlags::isUILayer = false;
  Frames(1);
  EXPECT_TRUE(View().isOpen());
  EXPECT_TRUE(View().isShowCon);
  EXPECT_EQ(View().level, 5);
  Run("press BtnClose");
  EXPECT_TRUE(CanvasManager::Instance()->congratulationView->activeSelf()) << "the daily quests notice at animal level 8";
}

TEST_F(LevelRewardsTest, ARewardedAdClaimsEveryPendingLevelAtOnce) {
  StartAt(1);
  Game().RefreshLevelData(10, false);
  // Level 3 is reached while level 2 still waits, so two rewards are pending, due after 120 and
  // 180 s.
  Game().RefreshLevelData(20, false);
  ASSERT_EQ(PlayerProgress::Get().lv, 3);
  const double diamonds = Diamonds();
  Run("ad ready on");
  // Opens the window by hand, since levels below 5 do not open it themselves.
  View().ShowLatestView();
  Frames(1);
  Run("press BtnAd");
  EXPECT_TRUE(GameFlags::isAd);
  EXPECT_FALSE(LevelUpView::IsRewardClaimed(2)) << "nothing is paid at request time";
  Run("ad complete");
  EXPECT_TRUE(LevelUpView::IsRewardClaimed(2));
  EXPECT_TRUE(LevelUpView::IsRewardClaimed(3));
  // Level 2 pays 4 and level 3 pays 6, both from the one video.
  EXPECT_DOUBLE_EQ(Diamonds(), diamonds + 4 + 6);
  EXPECT_EQ(LevelUpView::RecentRewardClaimedLevel(), 3);
  EXPECT_LT(Countdown(), 0);
  EXPECT_FALSE(View().isOpen());
  EXPECT_FALSE(GameFlags::isAd);

  // Longer than both waits, so each scheduled claim has come due by now and must not pay a second
  // time.
  Wait(200);
  EXPECT_DOUBLE_EQ(Diamonds(), diamonds + 10) << "the scheduled claims find them claimed";
}

TEST_F(LevelRewardsTest, ASkippedAdPaysNothing) {
  StartAt(1);
  Game().RefreshLevelData(10, false);
  Run("ad ready on");
  View().ShowLatestView();
  Frames(1);
  Run("press BtnAd");
  // The request ends without a reward: isAd is cleared, the level stays unclaimed and the window
  // stays open.
  Run("ad skip");
  EXPECT_FALSE(LevelUpView::IsRewardClaimed(2));
  EXPECT_FALSE(GameFlags::isAd);
  EXPECT_TRUE(View().isOpen());
}

TEST_F(LevelRewardsTest, ARestartDuringTheWaitResumesTheCountdown) {
  StartAt(2);
  Game().RefreshLevelData(20, false);
  // Moves the clock 50 s into level 3's wait of 180 s, so the restarted app has to count on from
  // 130 and not from the full wait.
  Run("clock +50");
  RestartApp();
  EXPECT_FALSE(LevelUpView::IsRewardClaimed(3));
  EXPECT_NEAR(Countdown(), 130, 1.0f);
  // One second short of the remaining 130 s; the two after it go past the end.
  Wait(129);
  EXPECT_FALSE(LevelUpView::IsRewardClaimed(3));
  Wait(2);
  EXPECT_TRUE(LevelUpView::IsRewardClaimed(3));
}

TEST_F(LevelRewardsTest, TheFirstLevelUpsRewardSurvivesARestart) {
  StartAt(1);
  Game().RefreshLevelData(10, false);
  const double diamonds = Diamonds();
  Run("clock +30");
  RestartApp();
  // The first reward has no earlier claim behind it, so the start must tell a pending level 2 from
  // one already settled. 30 of its 120 s are gone, which leaves 90.
  EXPECT_FALSE(LevelUpView::IsRewardClaimed(2)) << "not taken for a save from before level rewards";
  EXPECT_NEAR(Countdown(), 90, 1.0f);
  Wait(91);
  EXPECT_TRUE(LevelUpView::IsRewardClaimed(2));
  EXPECT_DOUBLE_EQ(Diamonds(), diamonds + 4);
}

TEST_F(LevelRewardsTest, ARestartAfterTheWaitPaysAtOnce) {
  StartAt(2);
  Game().RefreshLevelData(20, false);
  const double diamonds = Diamonds();
  // Well past level 3's 180 s, so the claim is settled during the start and no further Wait is
  // needed.
  Run("clock +500");
  RestartApp();
  EXPECT_TRUE(LevelUpView::IsRewardClaimed(3));
  EXPECT_DOUBLE_EQ(Diamonds(), diamonds + 6);
  EXPECT_EQ(PlayerProgress::Get().MaxBlocksOfLevel, 6);
}

TEST_F(LevelRewardsTest, AClaimTimeBeyondTheWaitIsBroughtBackToIt) {
  StartAt(2);
  Game().RefreshLevelData(20, false);
  // A time decades ahead would lock the reward away. The start cuts it down to now plus the
  // level's own wait and saves that, as GetClaimTime shows.
  ManagerUserInfo::SetDataByKey("level_reward_claim_time3", std::string("2099-01-01 00:00:00"));
  RestartApp();
  EXPECT_NEAR(Countdown(), 180, 1.0f) << "level 3 waits 180 s";
  EXPECT_EQ(LevelUpView::GetClaimTime(3), engine::Clock::NowSeconds() + 180);
  Wait(181);
  EXPECT_TRUE(LevelUpView::IsRewardClaimed(3));
}

TEST_F(LevelRewardsTest, AnUnreadableClaimTimeCountsAsPassed) {
  StartAt(2);
  Game().RefreshLevelData(20, false);
  // This text cannot be parsed as a time. Taking it as passed pays the reward at the start, where
  // the other choice would leave it pending for good.
  ManagerUserInfo::SetDataByKey("level_reward_claim_time3", std::string("next tuesday"));
  RestartApp();
  EXPECT_TRUE(LevelUpView::IsRewardClaimed(3));
}

// The parameter is the value of isGoldVip, 0 or 1, so the same steps run for a player without and
// with membership.
class RunnerLimitTest : public LevelRewardsTest, public ::testing::WithParamInterface<int> {};

TEST_P(RunnerLimitTest, AMembersRunnerLimitIsTheLevelsPlusTwo) {
  const int member = GetParam();
  StartAt(1);
  PlayerProgress::Get().isGoldVip = member;
  // Without a wait the reward is paid inside RefreshLevelData, so the limit can be read right
  // after it: 2 for a plain player, 2 + 2 = 4 for a member.
  GameTables::Get().LevelMap[2].WaitTime = 0;
  Game().RefreshLevelData(10, false);
  EXPECT_EQ(PlayerProgress::Get().roleMaxNum, 2 + 2 * member) << "level 2 allows 2 runners";
}

INSTANTIATE_TEST_SUITE_P(Membership, RunnerLimitTest, ::testing::Values(0, 1),
                         [](const auto& p) { return std::string(p.param ? "Member" : "NotAMember"); });

TEST_F(LevelRewardsTest, TheWindowShowsTheDecadeAndTheRewardsOfItsLevel) {
  StartAt(1);
  struct Case {
    int lv;
    const char* markers[5];
    bool block, path;
    float fill;
  };
  // The bar's fill is the level divided by the last marker: 3/10, 10/20 and 13/20. Level 10
  // already shows the markers of 11 to 20, but it still pays a block, which level 13 does not.
  const Case cases[] = {
      {3, {"Lv.1", "Lv.3", "Lv.5", "Lv.8", "Lv.10"}, true, true, 0.3f},
      {10, {"Lv.11", "Lv.13", "Lv.15", "Lv.18", "Lv.20"}, true, false, 0.5f},
      {13, {"Lv.11", "Lv.13", "Lv.15", "Lv.18", "Lv.20"}, false, false, 0.65f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    // The fixture's table ends at level 5, so each case brings its own row. Its 3 is the diamonds
    // shown as "+3", and the 600 s of waiting make the video button appear.
    GameTables::Get().LevelMap[c.lv] = LevelConfig{c.lv, 100, 9, 4, 2.0f, 1, 3, 600};
    View().InitView(c.lv, false, true);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(View().lvReward[i]->text(), c.markers[i]);
    EXPECT_EQ(View().lvText->text(), std::to_string(c.lv));
    EXPECT_EQ(View().reawrdBlock->activeSelf(), c.block);
    EXPECT_EQ(View().reawrdPath->activeSelf(), c.path);
    EXPECT_NEAR(View().progress->fillAmount, c.fill, 1e-5);
    EXPECT_TRUE(View().BtnAd->activeSelf());
    EXPECT_EQ(View().TextDiamond->text(), "+3");
  }
  const int slots = Slots();
  // Pays level 13 directly, with no wait or video, to see that the slots stay as they are.
  View().GetReward(13);
  EXPECT_EQ(Slots(), slots) << "no block above level 10";
}

// The "+1" slot reward was drawn as the bare slot tile, a blank square: its picture says "one
// more slot" with a plus on the tile.
TEST_F(LevelRewardsTest, TheSlotRewardShowsATileWithAPlusNotABlankTile) {
  StartAt(3);
  View().InitView(3, false, true);
  ASSERT_TRUE(View().reawrdBlock->activeSelf());
  backend::FontLibrary fonts;
  const auto icon = backend::UiArt::Make(View().reawrdBlock->GetComponent<engine::Image>()->sprite, fonts);
  // The bare tile is drawn by the same code and fonts, so a pixel that differs belongs to the mark
  // on the icon.
  const auto tile = backend::UiArt::Make("ui/block", fonts);
  ASSERT_TRUE(icon.has_value());
  ASSERT_TRUE(tile.has_value());
  const backend::Bitmap& a = icon->bitmap;
  const backend::Bitmap& b = tile->bitmap;
  ASSERT_EQ(a.width(), b.width());
  int marked = 0;
  // Looks at the middle half of each side, a quarter of the picture. More than an eighth of all
  // pixels must differ, which is half of that area: on 128 x 128, over 2048 of 4096.
  for (int y = a.height() / 4; y < a.height() * 3 / 4; ++y)
    for (int x = a.width() / 4; x < a.width() * 3 / 4; ++x) marked += a.At(x, y) != b.At(x, y) ? 1 : 0;
  EXPECT_GT(marked, a.width() * a.height() / 8) << "the middle of the icon is the empty tile";
  // The plus itself: white in the very middle.
  EXPECT_EQ(a.At(a.width() / 2, a.height() * 57 / 128).r, 255);
}

TEST_F(LevelRewardsTest, TheVideoHintAndMarkShowOnlyWithAWaitToSkip) {
  StartAt(1);
  PlayerProgress::Get().getMaxBuildLv = 8;
  // The two rows differ, apart from their level, only in the last value, the wait of 0 or 600 s,
  // so the wait alone decides about the hint and the button.
  GameTables::Get().LevelMap[5] = LevelConfig{5, 100, 9, 4, 2.0f, 1, 3, 0};
  GameTables::Get().LevelMap[6] = LevelConfig{6, 100, 9, 4, 2.0f, 1, 3, 600};
  View().InitView(5, false, true);
  EXPECT_FALSE(View().des11->node()->activeSelf()) << "no wait, no video: no hint about either";
  EXPECT_FALSE(View().BtnAd->activeSelf());
  View().InitView(6, false, true);
  EXPECT_TRUE(View().des11->node()->activeSelf());
  EXPECT_TRUE(View().BtnAd->activeSelf());
  engine::Node* mark = View().BtnAd->FindDeep("BtnAdVideo");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->GetComponent<engine::Image>()->sprite, "ui/ad");
}

TEST_F(LevelRewardsTest, ClaimTimesAreSavedInUtcText) {
  // Text and seconds must convert both ways without loss, because the claim time is saved as text
  // and compared with the clock after a restart.
  EXPECT_EQ(LevelUpView::FormatClaimTime(kStartClock), "2026-03-02 10:00:00");
  EXPECT_EQ(LevelUpView::ParseClaimTime("2026-03-02 10:00:00"), static_cast<int64_t>(kStartClock));
  // Spaces around the text and a T between date and time are accepted too.
  EXPECT_EQ(LevelUpView::ParseClaimTime(" 2026-03-02T10:00:00 "), static_cast<int64_t>(kStartClock));
  // Each of these gives no value: empty or plain words, a day February does not have, an hour past
  // 23, and a good time with something left after it.
  for (const char* bad : {"", "soon", "2026-02-30 10:00:00", "2026-03-02 25:00:00", "2026-03-02 10:00:00 x"})
    EXPECT_FALSE(LevelUpView::ParseClaimTime(bad)) << bad;
}

}  // namespace
}  // namespace game::test
