/*
 * Opens the profile and ranking windows and checks what they show, save and keep. The fixture's
 * two helpers open a window through WindowRegistry and return its view; the tests then press named
 * controls with Run and compare texts, visible nodes, PlayerPrefs and session state. Two tests
 * restart the app midway, so what they find afterwards has to come from saved data. The last test
 * needs no scene: it assembles a single ranking row by hand.
 */
#include "../flow/hud/HudFixture.h"
#include "engine/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/effects/FlashBloom.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/SessionCounters.h"
#include "game/windows/RankItemView.h"
#include "game/windows/RankView.h"
#include "game/windows/UserInfoView.h"
#include "game/windows/WindowRegistry.h"
#include "platform/GameServices.h"
#include "platform/Haptics.h"

namespace game::test {
namespace {

using GS = platform::GameServices;

// With the shipped tables: the glory text and the ranking achievements are real content.
class ProfileTest : public HudFixture {
 protected:
  bool UseShippedTables() const override { return true; }
  // Opens the window on every call, so a test calls it again after RestartApp and works with the
  // new view instead of the earlier reference.
  UserInfoView& Profile() {
    WindowRegistry::Instance()->Open("UserInfoView");
    return *WindowRegistry::Instance()->View<UserInfoView>("UserInfoView");
  }
  RankView& Ranking() {
    WindowRegistry::Instance()->Open("RankView");
    return *WindowRegistry::Instance()->View<RankView>("RankView");
  }
  // Child 0 is the on picture and child 1 the off picture. Both are checked, so a toggle showing
  // both or neither does not count as on.
  static bool OnLook(engine::Node* toggle) { return toggle->GetChild(0)->activeSelf() && !toggle->GetChild(1)->activeSelf(); }
  // Also false when there is no sound manager or no music source, which is why the music test
  // first asserts that music is playing.
  static bool MusicPlaying() {
    SoundManager* s = SoundManager::Instance();
    return s && s->bgm && s->bgm->isPlaying();
  }
};

TEST_F(ProfileTest, WithoutARankBothWindowsShowDashes) {
  // -1 means no rank is known yet; the dashes below depend on starting from it.
  ASSERT_EQ(SessionCounters::Get().rank, -1);
  EXPECT_EQ(Profile().rankingText->text(), "--");
  WindowRegistry::Instance()->Close("UserInfoView");
  RankView& r = Ranking();
  EXPECT_EQ(r.rankText->text(), "--");
  EXPECT_EQ(r.userItem->rankText->text(), "--");
  EXPECT_FALSE(r.userItem->rankIcon->node()->activeSelf());
  // No game services here: the row is the player's own, with the coins.
  EXPECT_EQ(r.userItem->nameText->text(), "You");
  EXPECT_EQ(r.userItem->assertText->text(), Purse::Get().coins.ToString());
}

TEST_F(ProfileTest, TheFiguresCountEveryIncomeMultiplier) {
  PlayerProgress::Get().lv = 12;
  PlayerProgress::Get().incomeSec = BigNumber(100, 1);
  BoostState::Get().buffIncome = 2;
  BoostState::Get().buffSpeed = 1.5f;
  // The id counts from 0, so 1 is the second upgrade and reads "Level 2".
  PlayerProgress::Get().equipmentId1 = 1;
  UserInfoView& p = Profile();
  EXPECT_EQ(p.playerLvText->text(), "12");
  // The mist bonus is added to the income buff before the speed multiplies. With a bonus of 0 this
  // would be 100 x 2 x 1.5 = 300, in unit 1, so 300 thousand a second.
  EXPECT_EQ(p.incomeSecText->text(), BigNumber(100 * (2 + DataManager::MistBonus()) * 1.5, 1).ToString() + "/s");
  EXPECT_EQ(p.equipLv1->text(), "Level 2");
  EXPECT_EQ(p.equipLv2->text(), "--");  // no discount owned: the image keeps its look
}

TEST_F(ProfileTest, TwoClaimedRankingAchievementsLightTwoTrophies) {
  int claimed = 0;
  for (ModelTask& t : SavedRecords::Get().taskInfoList)
    if (t.TaskId == "1872" || t.TaskId == "1873") t.IsGet = 1, ++claimed;
    else if (t.TaskId == "1874") t.CurAchieveNum = t.NeedAchieveNum;  // reached but not claimed
  // Makes sure the shipped table has both achievements; otherwise the counts below would fail for
  // an unrelated reason.
  ASSERT_EQ(claimed, 2);
  UserInfoView& p = Profile();
  Run("press TabBtn1");
  EXPECT_EQ(p.page(), 1);
  EXPECT_EQ(p.gloryLit(), 2);
  // Child 1 of a trophy is its lit look. The third stays dark because its achievement is reached
  // but IsGet is not set.
  EXPECT_TRUE(p.GolryButtons[0]->GetChild(1)->activeSelf());
  EXPECT_TRUE(p.GolryButtons[1]->GetChild(1)->activeSelf());
  EXPECT_FALSE(p.GolryButtons[2]->GetChild(1)->activeSelf());
  EXPECT_EQ(p.CollectText->text(), "Collected: 2/10");
  EXPECT_TRUE(p.TabBtns[1]->GetChild(1)->activeSelf());
  EXPECT_FALSE(p.TabBtns[0]->GetChild(1)->activeSelf());
}

TEST_F(ProfileTest, MusicOffStopsAtOnceAndStaysOffAfterARestart) {
  ASSERT_TRUE(MusicPlaying());
  UserInfoView& p = Profile();
  Run("press TabBtn2");
  ASSERT_TRUE(OnLook(p.SoundMusicBtn));
  Run("press SoundMusicBtn");
  EXPECT_FALSE(MusicPlaying());
  EXPECT_FALSE(OnLook(p.SoundMusicBtn));
  // The default is the opposite of the expected value, so a key that was never written fails too.
  // The other preference checks work the same way.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundMusic", 1), 0);

  RestartApp();
  // Gives the music time to start, in case the saved switch were ignored.
  Frames(30);
  EXPECT_FALSE(MusicPlaying());
  UserInfoView& again = Profile();
  Run("press TabBtn2");
  EXPECT_FALSE(OnLook(again.SoundMusicBtn));
  EXPECT_FALSE(MusicPlaying());  // showing the page does not start it
  Run("press SoundMusicBtn");
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundMusic", 0), 1);
}

TEST_F(ProfileTest, EffectsAndVibrationSwitchesAreSavedAndTakeEffect) {
  UserInfoView& p = Profile();
  Run("press TabBtn2");
  Run("press SoundEffectBtn");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundEffect", 1), 0);
  // The switch is kept in two places, the preferences and the user data, and both must agree.
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("SoundEffect"), 0);
  EXPECT_FALSE(OnLook(p.SoundEffectBtn));

  // Clears the buzz count, so the 0 and the 1 below come only from the steps that follow.
  platform::Haptics::Reset();
  Run("press PhoneShakeBtn");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PhoneShake", 1), 0);
  EXPECT_FALSE(FlashBloom::phoneShake);
  FlashBloom::SetShake();
  EXPECT_GT(FlashBloom::shakeTime, 0);  // the glow still shakes on screen
  EXPECT_EQ(platform::Haptics::count(), 0);
  Run("press PhoneShakeBtn");
  EXPECT_TRUE(FlashBloom::phoneShake);
  EXPECT_EQ(platform::Haptics::count(), 1);  // switching it on buzzes once
}

TEST_F(ProfileTest, AReportedRankOfTwoShowsTheSecondMedalAndIsKept) {
  GS::SignIn({"Mia", "mia", "ui/profile", 128, 128});
  // The answer is prepared before the window opens, because opening sends the request; the reply
  // is seen only after the wait.
  GS::SetRank(RankView::kLeaderboard, 2);
  RankView& r = Ranking();
  EXPECT_EQ(r.userItem->nameText->text(), "Mia");
  EXPECT_EQ(r.userItem->assertText->text(), Purse::Get().incomeAll.ToString());
  EXPECT_FALSE(r.isLoadRank);
  EXPECT_TRUE(Hud().Loading->activeSelf());  // waiting for the answer
  EXPECT_EQ(r.userItem->icon->node()->Size(), glm::vec2(76, 76));  // a large picture is cut to 96
  Wait(1);
  EXPECT_TRUE(r.isLoadRank);
  EXPECT_FALSE(Hud().Loading->activeSelf());
  // In the row a medal replaces the number, while the window's own rank text still shows "2".
  EXPECT_FALSE(r.userItem->rankText->node()->activeSelf());
  EXPECT_TRUE(r.userItem->rankIcon->node()->activeSelf());
  EXPECT_EQ(r.userItem->rankIcon->sprite, "ui/medal2");
  EXPECT_EQ(r.rankText->text(), "2");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("UserRank", -1), 2);

  // Services gone after a restart: the saved rank stays on show.
  RestartApp();
  RankView& later = Ranking();
  EXPECT_EQ(later.rankText->text(), "2");
  EXPECT_EQ(later.userItem->rankText->text(), "2");
  EXPECT_EQ(later.userItem->nameText->text(), "You");
}

TEST_F(ProfileTest, AnAnswerAfterTheWindowClosedStillKeepsTheRank) {
  GS::SignIn({"Mia", "mia", "", 0, 0});
  GS::SetRank(RankView::kLeaderboard, 1234);
  RankView& r = Ranking();
  // Closed while the request is still pending. The loading sign must go at once, yet the reply
  // must still reach the session and the view, which stays usable after closing.
  WindowRegistry::Instance()->Close("RankView");
  EXPECT_FALSE(Hud().Loading->activeSelf());
  Wait(1);
  EXPECT_EQ(SessionCounters::Get().rank, 1234);
  EXPECT_EQ(r.rankText->text(), "1234");
  UserInfoView& p = Profile();
  EXPECT_EQ(p.rankingText->text(), "1234");
}

TEST(RankItemViewTest, TheTopThreeShowMedalsOthersTheirNumberAndNoRankDashes) {
  engine::Node row("row", true);
  auto* item = row.AddComponent<RankItemView>();
  // Only the parts checked here are attached; the row's icon stays unset, so InitView and SetName
  // have to work without it.
  engine::Node rankText("rankText", true), rankIcon("rankIcon", true), name("name", true), score("score", true);
  item->rankText = rankText.AddComponent<engine::Text>();
  item->rankIcon = rankIcon.AddComponent<engine::Image>();
  item->nameText = name.AddComponent<engine::Text>();
  item->assertText = score.AddComponent<engine::Text>();
  // A null medal or text means that part must be hidden. Rank 3 is the last with a medal, 4 the
  // first with a number, and 0 counts as no rank just like -1.
  const struct {
    int rank;
    const char* medal;
    const char* text;
  } cases[] = {{1, "ui/medal1", nullptr}, {3, "ui/medal3", nullptr}, {4, nullptr, "4"}, {0, nullptr, "--"}, {-1, nullptr, "--"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    // The same row is filled again for each case, so going from 3 to 4 must hide the medal and
    // bring the number text back.
    item->InitView(c.rank, "Mia", "5K");
    EXPECT_EQ(rankIcon.activeSelf(), c.medal != nullptr);
    if (c.medal) {
      EXPECT_EQ(item->rankIcon->sprite, c.medal);
    }
    EXPECT_EQ(rankText.activeSelf(), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(item->rankText->text(), c.text);
    }
  }
  item->SetName("");
  EXPECT_EQ(item->nameText->text(), "Mia");  // an empty name keeps the old one
}

}  // namespace
}  // namespace game::test
