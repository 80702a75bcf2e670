/*
 * Plays the tutorial in the main scene and checks where it stands after restarts, kills,
 * out-of-turn reports, open windows and vanished controls. Tests start the scene on a prepared
 * save and let Follow do whatever TutorialController's Target points at, so the lesson is driven
 * by the same hint a player gets. Progress is read from two sides: curStep and extra in memory,
 * and the NewPlayerStep and NewPlayerExtra keys in the save. Keys that shape a start have to be
 * written before StartMainScene or RestartApp.
 */
#include <tuple>

#include "../MainSceneFixture.h"
#include "app/StateReport.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/guide/GuideController.h"
#include "game/guide/TutorialController.h"
#include "game/guide/TutorialMask.h"
#include "game/guide/TypeWriter.h"
#include "game/presentation/Localization.h"
#include "engine/Animator.h"
#include "engine/ui/Text.h"
#include "game/guide/DialogBox.h"
#include "game/state/GuideLines.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/TutorialProgress.h"

namespace game::test {
namespace {

using T = TutorialType;

class TutorialTest : public MainSceneFixture {
 protected:
  // Asks for the instance on each call, so a test keeps no pointer to it across a restart.
  TutorialController& Tutorial() { return *TutorialController::Instance(); }
  // In these tests 0 stands for not done and 1 for done; a key whose write was lost in a kill also
  // reads 0.
  static int Key(const char* key) { return ManagerUserInfo::GetIntDataByKey(key); }
  // Uses curStep as an index into Steps, so the main script must still be on a step. The loops
  // here test running() first for that reason.
  T StepType() { return Tutorial().Steps[static_cast<size_t>(Tutorial().curStep())].Type; }
  // Turns the number and unit pair into a plain double. A unit is a factor of 1000, so number 20
  // with unit 1 gives 20000.
  double Coins() { return Purse::Get().coins.number * std::pow(1000.0, Purse::Get().coins.units); }

  // Does what the hand shows, as a player would.
  void Follow() {
    // An empty press means there is no hand to follow, as while a window suspends the lesson. The
    // ASSERT leaves Follow alone, not the test that called it.
    const TutorialController::Pointing p = Tutorial().Target();
    ASSERT_FALSE(p.press.empty()) << "nothing to press in lesson " << p.lesson << " (windows open: " << WindowFlags::isUIOpen 
                                  << WindowFlags::isUILayer << WindowFlags::isOtherLayerOpen << ") " << app::StateReport::State().substr(app::StateReport::State().find("\"windows\""), 80);
    // A target with a second name becomes a drag from the first to the second; without one it is a
    // plain press.
    Run(p.to.empty() ? "press " + p.press : "drag " + p.press + " " + p.to);
    // The next Target depends on what this action changed, so the scene gets some frames before
    // anyone asks again.
    Frames(30);
  }
  // Follows the hand until the tutorial stands on step `step` (or is over).
  void FollowTo(int step) {
    // The limit of 30 actions keeps a stuck lesson from looping for ever. Missing the step is not
    // reported here, so callers check curStep or StepType afterwards. A number past the script's
    // end, such as 100, means play to the end.
    for (int i = 0; i < 30 && Tutorial().running() && Tutorial().curStep() < step; ++i) Follow();
  }
};

// One save goes through a kill, a plain restart and a reset of the NewPlayer flag. The balance has
// to stay at 20000 through all three, where a second gift would show as 40000.
TEST_F(TutorialTest, TheStartingGiftIsPaidOnceHoweverOftenTheTutorialRestarts) {
  NewPlayer();
  StartMainScene();
  EXPECT_TRUE(Tutorial().running());
  EXPECT_EQ(Tutorial().curStep(), 0);
  EXPECT_DOUBLE_EQ(Coins(), 20000);
  EXPECT_EQ(Key("NewPlayerStep0"), 1);
  // Killed at once: the gift and its key were committed together; what waited for the store's
  // next flush is lost.
  ManagerUserInfo::SetDataByKey("ShowRateLv", 7);
  KillAndRestart();
  // ShowRateLv is the probe for the kill. It was set to 7 without a Save, so reading 0 proves that
  // unsaved writes were dropped and that the coins below come from the earlier commit.
  EXPECT_EQ(Key("ShowRateLv"), 0);
  EXPECT_TRUE(Tutorial().running());
  EXPECT_DOUBLE_EQ(Coins(), 20000);
  RestartApp();
  EXPECT_DOUBLE_EQ(Coins(), 20000);
  // Even a save whose tutorial flag went back to 0 gets no second gift.
  ManagerUserInfo::SetDataByKey("NewPlayer", 0);
  RestartApp();
  EXPECT_DOUBLE_EQ(Coins(), 20000);
}

// A report counts only when its type equals that of the current step. Buy is therefore ignored on
// the opening dialog at step 0 and accepted on step 1.
TEST_F(TutorialTest, AnActionReportedOutOfTurnDoesNothing) {
  NewPlayer();
  StartMainScene();
  ASSERT_EQ(StepType(), T::Dialog);
  TutorialProgress::Report(T::Buy);
  EXPECT_EQ(Tutorial().curStep(), 0);
  FollowTo(1);
  ASSERT_EQ(StepType(), T::Buy);
  // Merge and Move belong to steps still to come and Dialog to the one just passed, so both early
  // and late reports are tried.
  for (T wrong : {T::Merge, T::Move, T::Dialog}) {
    TutorialProgress::Report(wrong);
    Frames(2);
    EXPECT_EQ(Tutorial().curStep(), 1);
  }
  // The key numbers do not follow curStep: NewPlayerStep1 goes with the buy at step 1, but
  // NewPlayerStep2 with the merge at step 3. A wrong report must not mark a later action as done
  // either.
  EXPECT_EQ(Key("NewPlayerStep2"), 0);
  EXPECT_EQ(Key("NewPlayerStep3"), 0);
  // In turn, it moves the tutorial on once; the same report again is out of turn.
  TutorialProgress::Report(T::Buy);
  // No frame runs between the report and this check, so the step has to change inside Report
  // itself.
  EXPECT_EQ(Tutorial().curStep(), 2);
  EXPECT_EQ(Key("NewPlayerStep1"), 1);
  TutorialProgress::Report(T::Buy);
  EXPECT_EQ(Tutorial().curStep(), 2);
}

TEST_F(TutorialTest, TheMergeLessonLightsThePairOrTheBuyButtonWhenThereIsNone) {
  NewPlayer();
  StartMainScene();
  FollowTo(3);
  ASSERT_EQ(StepType(), T::Merge);
  Frames(2);
  BlocksManager* board = BlocksManager::Instance();
  // A control counts as lit when the centre of its world rectangle lies in the mask's hole, which
  // keeps the test independent of the hole's exact size.
  auto lit = [&](engine::Node* n) { return Tutorial().Mask->InHole(glm::vec2(n->WorldRect().Center())); };
  EXPECT_TRUE(lit(board->BlockAt(0)->node()));
  EXPECT_TRUE(lit(board->BlockAt(1)->node()));
  EXPECT_FALSE(lit(Find("mainShopBuyBtn")));
  EXPECT_TRUE(Game().isGuideStep);
  EXPECT_TRUE(Game().guideStart) << "the hint shows the merge at once";

  // Without a pair (the bought animal sold behind the lesson's back) the buy button is lit.
  BlocksManager::DestroyAnimal(board->BlockAt(1));
  // The target is chosen again while frames run. The animal in slot 0 has lost its partner, so the
  // light has to move from the pair to the buy button.
  Frames(2);
  EXPECT_TRUE(lit(Find("mainShopBuyBtn")));
  EXPECT_FALSE(lit(board->BlockAt(0)->node()));
  EXPECT_EQ(Tutorial().Target().press, "mainShopBuyBtn");
}

// Three different saves must give the same result: the final flag set, only the last step's key
// set, or levels that show earlier play. The last two cases do not set NewPlayer themselves, so a
// start that looked at that flag alone would run the lesson.
TEST_F(TutorialTest, APlayerWhoFinishedOrPlayedBeforeTheTutorialSeesNoLesson) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, int>> keys;
  };
  const Case cases[] = {
      {"finished", {{"NewPlayer", 1}}},
      {"last step done", {{"NewPlayerStep4", 1}}},
      {"played before the tutorial", {{"GetMaxBuildLv", 5}, {"Level", 3}}},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewPlayer();
    for (const auto& [k, v] : c.keys) ManagerUserInfo::SetDataByKey(k, v);
    // The scene is started once; the later cases restart the app on the save prepared just above.
    if (first) StartMainScene();
    else RestartApp();
    first = false;
    EXPECT_FALSE(Tutorial().running());
    EXPECT_FALSE(Tutorial().Mask->node()->activeInHierarchy());
    EXPECT_DOUBLE_EQ(Coins(), 0) << "no gift";
    EXPECT_TRUE(TutorialProgress::Finished());
  }
}

// A quit or a kill at every step of the script: the next start resumes on the first action not
// done (after its dialog lines again), with one gift, and plays on to the end.
class TutorialResumeTest : public TutorialTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(TutorialResumeTest, ResumesAtAConsistentStep) {
  const auto [step, kill] = GetParam();
  NewPlayer();
  StartMainScene();
  FollowTo(step);
  ASSERT_EQ(Tutorial().curStep(), step);
  // Taken after whatever has been bought so far. Equality after the restart therefore shows both
  // that the gift is not paid again and that a price already spent does not come back.
  const double coins = Coins();
  if (kill) KillAndRestart();
  else RestartApp();
  ASSERT_TRUE(Tutorial().running());
  EXPECT_DOUBLE_EQ(Coins(), coins);
  // Past the dialog lines, the first action whose key is not set.
  for (int i = 0; i < 10 && Tutorial().running() && StepType() == T::Dialog; ++i) Follow();
  // The keys are tried in script order. A run left at step 2 has NewPlayerStep1 at 1 and
  // NewPlayerStep2 at 0, which gives Merge at index 3; with both set it is Move at index 5.
  const T expected = Key("NewPlayerStep1") == 0 ? T::Buy : Key("NewPlayerStep2") == 0 ? T::Merge : T::Move;
  // When no action is left to do, the dialog loop above can play the script out, so the step is
  // checked only while the tutorial still runs.
  if (Tutorial().running()) {
    EXPECT_EQ(StepType(), expected);
    EXPECT_EQ(Tutorial().curStep(), expected == T::Buy ? 1 : expected == T::Merge ? 3 : 5);
  }
  FollowTo(100);
  EXPECT_FALSE(Tutorial().running());
  EXPECT_EQ(Key("NewPlayer"), 1);
  // One runner shows that the move was made once and not repeated after the restart.
  EXPECT_EQ(PlayerProgress::Get().roleNum, 1);
}

// The upper bound of Range is exclusive: steps 0 to 6, each with a quit and a kill, make 14 runs.
INSTANTIATE_TEST_SUITE_P(EveryStep, TutorialResumeTest, ::testing::Combine(::testing::Range(0, 7), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& p) {
                           // GoogleTest needs unique names made of letters, digits and
                           // underscores; step 3 with a kill becomes step3_killed.
                           return "step" + std::to_string(std::get<0>(p.param)) +
                                  (std::get<1>(p.param) ? "_killed" : "_quit");
                         });

TEST_F(TutorialTest, AKillBetweenTheActionAndItsKeyDoesNotAskForTheActionAgain) {
  NewPlayer();
  StartMainScene();
  FollowTo(2);  // bought
  // Recreates the save of a run that died after the purchase was stored but before its key was:
  // the animal is there and the key is 0.
  ManagerUserInfo::SetDataByKey("NewPlayerStep1", 0);
  // Without this Save the kill would drop the 0 again, and the test would pass on a key that was
  // never missing.
  engine::PlayerPrefs::Save();
  KillAndRestart();
  for (int i = 0; i < 10 && Tutorial().running() && StepType() == T::Dialog; ++i) Follow();
  // The key could not tell the start that the animal had been bought, so the start must have seen
  // it from the rest of the save and then set the key itself.
  EXPECT_EQ(StepType(), T::Merge);
  EXPECT_EQ(Key("NewPlayerStep1"), 1);
}

TEST_F(TutorialTest, WhileAWindowIsOpenTheLessonWaitsAndComesBack) {
  NewPlayer();
  StartMainScene();
  FollowTo(1);
  ASSERT_EQ(StepType(), T::Buy);
  // Setting the flag is enough to suspend the lesson, so the test needs no particular window.
  WindowFlags::isUIOpen = true;
  Frames(2);
  EXPECT_TRUE(Tutorial().suspended());
  EXPECT_FALSE(Tutorial().Mask->node()->activeInHierarchy());
  EXPECT_TRUE(Tutorial().Target().press.empty());
  WindowFlags::isUIOpen = false;
  Frames(2);
  EXPECT_FALSE(Tutorial().suspended());
  EXPECT_TRUE(Tutorial().Mask->node()->activeInHierarchy());
  EXPECT_EQ(Tutorial().Target().press, "mainShopBuyBtn");
}

TEST_F(TutorialTest, TheDialogShowsItsSpeakerAndAWindowsCommentNeverMovesTheLessonOn) {
  NewPlayer();
  StartMainScene();
  GuideController& guide = *GuideController::Instance();
  ASSERT_TRUE(guide.DialogShown());
  EXPECT_EQ(guide.View->speakerName->text(), "Astronaut Max");
  engine::Animator* man = guide.GetNpc(NpcType::Man);
  ASSERT_NE(man, nullptr);
  EXPECT_EQ(man->state(), "Speak");
  // GetNpc answers null for None, so its result needs a check before use.
  EXPECT_EQ(guide.GetNpc(NpcType::None), nullptr);

  // A window opens over the line and comments; its comment closes by itself or with the window,
  // and a tap on it leaves the lesson where it was.
  WindowFlags::isUIOpen = true;
  Frames(2);
  EXPECT_FALSE(guide.DialogShown());
  // A line sent through GuideLines shows although the flag has just hidden the lesson's own. The
  // last argument is how long it stays, in seconds.
  GuideLines::say.Emit({"guide_extra_shop", NpcType::Woman, NpcAction::Salute}, 3);
  EXPECT_TRUE(guide.DialogShown());
  EXPECT_EQ(guide.View->speakerName->text(), "Mary");
  // The tap lands on a fully typed line, so an unchanged curStep cannot be put down to typing
  // still under way.
  guide.View->typeWriter->Finish();
  guide.Tap();
  EXPECT_EQ(Tutorial().curStep(), 0);
  // The same comment again, this time left to run out: the wait of 3.2 seconds outlasts its 3.
  GuideLines::say.Emit({"guide_extra_shop", NpcType::Woman, NpcAction::Salute}, 3);
  Wait(3.2f);
  EXPECT_FALSE(guide.DialogShown());
  // The window closes: the lesson's own line comes back.
  WindowFlags::isUIOpen = false;
  Frames(2);
  ASSERT_TRUE(guide.DialogShown());
  // The full text is compared, because two frames after its return the line may still be typing.
  EXPECT_EQ(guide.View->typeWriter->fullText(), Localization::GetTextValue("guide_welcome"));
  EXPECT_EQ(Tutorial().curStep(), 0);
}

// Covers the lessons listed in Extras, where extra() is the index of the running one and -1 means
// none. The tests leave out NewPlayer() and set a lesson's key to 0 to make it pending.
class LaterLessonsTest : public TutorialTest {};

TEST_F(LaterLessonsTest, TheBoostsLessonStartsWhenItsButtonShowsAndEndsWithItsPress) {
  ManagerUserInfo::SetDataByKey("NewPlayerExtraBoosts", 0);
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 3);
  StartMainScene();
  ASSERT_NE(Find("speedBtn"), nullptr);
  ASSERT_TRUE(Find("speedBtn")->activeInHierarchy());
  Wait(1);
  ASSERT_EQ(Tutorial().extra(), 0);
  EXPECT_TRUE(GuideController::Instance()->DialogShown());
  EXPECT_EQ(Tutorial().Target().press, "GuideView");
  // Two actions on the dialog bring the hand to the button, and the third presses it.
  Follow();
  Follow();
  EXPECT_EQ(Tutorial().Target().press, "speedBtn");
  EXPECT_TRUE(Tutorial().Mask->InHole(glm::vec2(Find("speedBtn")->WorldRect().Center())));
  Follow();
  EXPECT_EQ(Tutorial().extra(), -1);
  EXPECT_EQ(Key("NewPlayerExtraBoosts"), 1);
  EXPECT_TRUE(WindowFlags::isUIOpen) << "the press opened the boosts window";
  // With the key at 1, waiting twice as long as the first start needed must bring no lesson.
  RestartApp();
  Wait(2);
  EXPECT_EQ(Tutorial().extra(), -1);
}

TEST_F(LaterLessonsTest, ALessonWhoseControlGoesAwayBeforeItsPressComesBackLater) {
  ManagerUserInfo::SetDataByKey("NewPlayerExtraBoosts", 0);
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 3);
  StartMainScene();
  Wait(1);
  ASSERT_EQ(Tutorial().extra(), 0);
  Follow();
  Follow();
  ASSERT_EQ(Tutorial().Target().press, "speedBtn");
  // The button goes when just the press is left, so the key staying 0 shows that getting through
  // the dialog does not count as done.
  Find("speedBtn")->SetActive(false);
  Frames(2);
  EXPECT_EQ(Tutorial().extra(), -1);
  EXPECT_FALSE(Tutorial().Mask->node()->activeInHierarchy());
  EXPECT_EQ(Key("NewPlayerExtraBoosts"), 0) << "not seen, so not done";
  Find("speedBtn")->SetActive(true);
  // The lesson is looked for again within the same run; no restart is needed.
  Wait(1);
  EXPECT_EQ(Tutorial().extra(), 0);
}

TEST_F(LaterLessonsTest, ALessonWaitsForItsAnimalLevel) {
  // The shop's button and the challenge buttons are built from the start, but their lessons wait
  // for animal levels 4 and 6; the shop's comes first.
  ManagerUserInfo::SetDataByKey("NewPlayerExtraShop", 0);
  ManagerUserInfo::SetDataByKey("NewPlayerStep5", 0);
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 3);
  StartMainScene();
  Wait(3);
  EXPECT_EQ(Tutorial().extra(), -1);
  EXPECT_EQ(Key("NewPlayerExtraShop"), 0);
  EXPECT_EQ(Key("NewPlayerStep5"), 0);
  EXPECT_FALSE(Find("ChallengeBtn")->activeSelf()) << "the challenges show with their lesson";
  // At level 6 both lessons are due, so the check below also settles which goes first.
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 6);
  RestartApp();
  Wait(1);
  // Guards the index below: -1 cast to size_t would be far outside Extras.
  ASSERT_GE(Tutorial().extra(), 0);
  EXPECT_EQ(Tutorial().Extras[static_cast<size_t>(Tutorial().extra())].Key, "NewPlayerExtraShop");
}

TEST_F(LaterLessonsTest, TheChallengeLessonShowsTheButtonsAndEndsWithAPressOnOne) {
  ManagerUserInfo::SetDataByKey("NewPlayerStep5", 0);
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 6);
  StartMainScene();
  for (const char* b : {"ChallengeBtn", "ChallengeMode2Btn", "ChallengeMode3Btn"}) EXPECT_FALSE(Find(b)->activeSelf()) << b;
  Wait(1);
  ASSERT_GE(Tutorial().extra(), 0);
  EXPECT_EQ(Tutorial().Extras[static_cast<size_t>(Tutorial().extra())].Key, "NewPlayerStep5");
  EXPECT_EQ(Tutorial().Target().press, "GuideView");
  Follow();
  Follow();
  for (const char* b : {"ChallengeBtn", "ChallengeMode2Btn", "ChallengeMode3Btn"}) EXPECT_TRUE(Find(b)->activeInHierarchy()) << b;
  // The hand points at the game that plays today.
  ASSERT_EQ(Tutorial().Target().press, "ChallengeMode3Btn");
  EXPECT_EQ(Key("NewPlayerStep5"), 0) << "seen only once a button is pressed";
  // Pressed directly instead of through Follow, which would let 30 more frames pass. The lesson's
  // end and its key are thus checked before the scene has had time to change.
  Run("press ChallengeMode3Btn");
  EXPECT_EQ(Tutorial().extra(), -1);
  EXPECT_EQ(Key("NewPlayerStep5"), 1);
  Wait(1);
  EXPECT_EQ(engine::Engine::Instance().activeScene()->name(), "CaptureAnimal") << "the press enters the game";
}

TEST_F(TutorialTest, TheIdleHintWaitsAMinuteAfterEveryTouchAndShowsNothingWithoutAMove) {
  StartMainScene();
  BlocksManager* board = BlocksManager::Instance();
  Wait(60.5f);
  ASSERT_TRUE(Game().guideStart);
  // A touch on an animal hides it and the wait starts again.
  Run("down slot:0");
  // Down and up on one slot is a touch that moves nothing, so the board offers the same hint as
  // before.
  Run("up slot:0");
  Frames(1);
  EXPECT_FALSE(Game().guideStart);
  EXPECT_FALSE(Game().guide->activeSelf());
  // 59 seconds and then 1.5 more make 60.5 from the touch. Were the wait still counted from the
  // start of the scene, the hint would already show at the first check.
  Wait(59);
  EXPECT_FALSE(Game().guideStart);
  Wait(1.5f);
  EXPECT_TRUE(Game().guideStart);

  // Runners full and no two equal animals: no hint.
  Game().StopGuideAnimation();
  board->CreateBuilding(board->BlockAt(2), 2, 2);
  // A hint could still point at sending out a runner even when no merge is possible, so the limit
  // has to be reached as well.
  PlayerProgress::Get().roleNum = PlayerProgress::Get().roleMaxNum;
  Wait(61);
  EXPECT_FALSE(Game().guideStart);
  EXPECT_FALSE(Game().guide->activeSelf());
}

}  // namespace
}  // namespace game::test
