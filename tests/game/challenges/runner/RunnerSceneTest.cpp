// The runner scene played in-process: the start screen, the retry, the result and its buttons,
// the ad offers and what a late or a second answer must not pay.
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/challenges/runner/CowCanvasManager.h"
#include "game/flow/GameScenes.h"
#include "game/presentation/LocalText.h"
#include "game/state/GameFlags.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SessionCounters.h"

namespace game::runner::test {
namespace {

using engine::PlayerPrefs;

class RunnerScene : public RunnerFixture {};

// The amount given to Retry is the half already worked out: it reaches the player unchanged,
// 1234.5 staying 1234.5. The halving itself shows in the loss test further down.
TEST_F(RunnerScene, ARetryStartsByItselfThreeSecondsInWithHalfTheTotal) {
  Retry(1234.5f);
  EnterRunner();
  // The retry is used as soon as the scene opens.
  EXPECT_EQ(PlayerPrefs::GetInt("again", -1), 0);
  EXPECT_TRUE(Shown("nowtime"));
  EXPECT_EQ(Start().nowtime->text(), "3");
  // 2.8 seconds plus the two frames run on entering stay just short of three, so the countdown
  // still reads 1. The next 0.25 seconds carry it past three and the run begins.
  Wait(2.8f);
  EXPECT_EQ(Course().phase, RunnerCourse::Phase::Start);
  EXPECT_EQ(Start().nowtime->text(), "1");
  Wait(0.25f);
  EXPECT_EQ(Course().phase, RunnerCourse::Phase::Out);
  EXPECT_FALSE(Shown("nowtime"));
  EXPECT_FLOAT_EQ(Player().value, 1234.5f);
  // The label drops the fraction that the value itself keeps.
  EXPECT_EQ(Player().nowvaluetext->text(), "1234");
}

// The payment belongs to the result, not to the button: diamonds and the next level are checked
// before anything is pressed, and collecting must then leave the balance as it is.
TEST_F(RunnerScene, AWinPaysItsDiamondsWithTheLevelAndOnlyOnce) {
  Retry(6000);  // above level 1's target of 3000 before any catch
  EnterRunner();
  const double before = Diamonds();
  RideHome();
  ASSERT_EQ(Player().result(), mainplayer::Result::Won);
  const int reward = RunnerRules::Reward(PlayerProgress::Get().getMaxBuildLv);
  EXPECT_DOUBLE_EQ(Diamonds(), before + reward);
  EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 2);
  EXPECT_EQ(PlayerPrefs::GetFloat("rewarddiamond", 0), static_cast<float>(reward));
  EXPECT_TRUE(SessionCounters::Get().isChallengeWin);
  EXPECT_TRUE(Shown("three_btn"));
  EXPECT_FALSE(Shown("collect_btn"));
  // The ad offer shows at once while the plain collect button comes later, within these 1.6
  // seconds.
  Wait(1.6f);
  ASSERT_TRUE(Shown("collect_btn"));
  Run("press collect_btn");
  // Calling the handler directly reaches it even though its button has gone by now.
  Start().collectbutton();  // a second press, as a quick double tap would give
  EXPECT_DOUBLE_EQ(Diamonds(), before + reward);
  EXPECT_FALSE(Shown("collect_btn"));
  EXPECT_FALSE(Shown("three_btn"));
  EXPECT_TRUE(Shown("next_btn"));
  EXPECT_TRUE(Shown("return_btn"));
  EXPECT_FALSE(Start().listening());
}

// No button is pressed here, so the diamonds and the level must be stored within a frame of the
// result to outlive the restart.
TEST_F(RunnerScene, AWinSurvivesAKillBeforeItsButtons) {
  Retry(6000);
  EnterRunner();
  RideHome();
  const double won = Diamonds();
  Frames(1);
  KillAndRestart();
  EXPECT_DOUBLE_EQ(Diamonds(), won);
  EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 2);
}

// The win has already paid the reward once, so the ad adds only three more. With a reward of 2
// that is 2 + 6 = 8 diamonds, which is the 4 * reward checked below.
TEST_F(RunnerScene, TheFourFoldOfferAddsThreeTimesMoreOnce) {
  Retry(6000);
  EnterRunner();
  const double before = Diamonds();
  RideHome();
  const int reward = Player().rewardDiamonds;
  Run("press three_btn");
  EXPECT_TRUE(GameFlags::isAd);
  AnswerAd(true);
  EXPECT_FALSE(GameFlags::isAd);
  EXPECT_DOUBLE_EQ(Diamonds(), before + 4 * reward);
  EXPECT_EQ(Player().diamonds, 4 * reward);
  EXPECT_FALSE(Shown("three_btn"));
  // This outlasts the delay after which the collect button would normally appear, showing that
  // taking the offer also cancels that button.
  Wait(1.6f);
  EXPECT_FALSE(Shown("collect_btn"));
  // Another completed ad (of any other window) pays nothing here any more.
  Start().threebutton();
  EXPECT_EQ(platform::AdNetwork::Showing(), nullptr);
  EXPECT_DOUBLE_EQ(Diamonds(), before + 4 * reward);
}

// The ad outlives the scene that asked for it: it is still showing after the main scene has
// loaded, and its completion must not reach the purse through a runner that is gone.
TEST_F(RunnerScene, AnAdAnsweredAfterLeavingTheSceneGrantsNothing) {
  Retry(6000);
  EnterRunner();
  RideHome();
  const double won = Diamonds();
  Run("press three_btn");
  ASSERT_NE(platform::AdNetwork::Showing(), nullptr);
  engine::Engine::Instance().LoadScene(kMainScene);
  Frames(2);
  ASSERT_EQ(Gamemanager::Instance(), nullptr);
  AnswerAd(true);
  Frames(2);
  EXPECT_DOUBLE_EQ(Diamonds(), won);
}

TEST_F(RunnerScene, ALossOffersARetryThatCarriesHalfTheTotalOnce) {
  Retry(400);
  EnterRunner();
  RideHome();
  ASSERT_EQ(Player().result(), mainplayer::Result::Lost);
  // Taken after the ride, since catches on the way home can raise it above the 400 carried in, and
  // kept as a copy because Player() gives the new scene's player after the retry. A total of 400
  // would carry 200.
  const float total = Player().value;
  EXPECT_TRUE(Shown("again_btn"));
  EXPECT_FALSE(Shown("return_btn"));
  Wait(1.6f);
  EXPECT_TRUE(Shown("return_btn"));
  EXPECT_TRUE(Shown("again"));
  Run("press again_btn");
  AnswerAd(true);
  Frames(2);
  EXPECT_EQ(PlayerPrefs::GetInt("again", -1), 0) << "the new scene took the retry";
  EXPECT_FLOAT_EQ(Player().value, total * 0.5f);
  EXPECT_EQ(Player().result(), mainplayer::Result::None);
}

TEST_F(RunnerScene, UpgradeOffersPayOnlyForACompletedAd) {
  EnterRunner();
  // The starting length depends on the player's progress, so the test compares against it rather
  // than a fixed number.
  const int length = Start().length;
  Run("press LengthofRope");
  // A skipped ad must still clear the ad flag, yet leave the upgrade count at zero.
  AnswerAd(false);
  EXPECT_FALSE(GameFlags::isAd);
  EXPECT_EQ(PlayerPrefs::GetInt("lengthcount", 0), 0);
  Run("press LengthofRope");
  AnswerAd(true);
  EXPECT_EQ(PlayerPrefs::GetInt("lengthcount", -1), 1);
  EXPECT_EQ(Start().length, length + 40);
  // An upgrade bought on the start screen applies to the run about to start, so the course and the
  // label have to change along with the saved count.
  EXPECT_EQ(Course().distance, length + 40);
  EXPECT_EQ(Start().Length->text(), std::to_string(length + 40) + "m");
  EXPECT_TRUE(Shown("prompt"));

  Run("press Multiple");
  AnswerAd(true);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("multiple", 0), 1.1f);
  EXPECT_FLOAT_EQ(Player().mul, 1.1f);

  const int catches = Start().noAnimals;
  Run("press Size");
  AnswerAd(true);
  EXPECT_EQ(Start().noAnimals, catches + 1);
  EXPECT_EQ(Course().cap, catches + 1);
}

TEST_F(RunnerScene, TheSizeOfferIsOffAtOneHundredCatches) {
  StartMainScene();
  // With no size upgrades the catches are the player level plus 2, so 98 gives exactly the cap of
  // 100. The level is set between the two scenes: EnterRunner does not start the main scene again,
  // and the runner works out its figures on opening.
  PlayerProgress::Get().lv = 98;
  EnterRunner();
  EXPECT_EQ(Start().noAnimals, RunnerRules::kMaxCatches);
  EXPECT_FALSE(Start().Size->interactable);
  Run("press Size");
  EXPECT_EQ(platform::AdNetwork::Showing(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("ads_type", 0), 0);
}

TEST_F(RunnerScene, NoAdReadyWarnsAfterTheLoadingWait) {
  EnterRunner();
  // This has to follow EnterRunner, which makes an ad ready every time.
  platform::AdNetwork::Instance().SetReadyOverride(false);
  Run("press Multiple");
  auto* canvas = engine::Engine::Instance().Find("CowCanvasManager")->GetComponent<CowCanvasManager>();
  EXPECT_TRUE(canvas->isAdLoading);
  EXPECT_TRUE(Shown("Loading"));
  // A second offer while the first waits does not take over the pending one.
  Start().LengthofRope();
  EXPECT_EQ(PlayerPrefs::GetInt("ads_type", 0), taptooostart::kMultiple);
  Wait(3.1f);
  EXPECT_FALSE(canvas->isAdLoading);
  EXPECT_FALSE(Shown("Loading"));
  ASSERT_TRUE(Shown("Warning"));
  EXPECT_EQ(canvas->Warning->GetChild(0)->GetComponent<engine::Text>()->text(), LocalText("NetWordBroken"));
  EXPECT_FLOAT_EQ(RunnerSave::Multiple(), 1.0f);
  Wait(1.1f);
  EXPECT_FALSE(Shown("Warning"));
}

TEST_F(RunnerScene, TheFirstRunGuideShowsOnceAndLeadsToTheStartScreen) {
  // Undoes the fixture's default of a guide already seen, and must come before the scene opens.
  PlayerPrefs::SetInt("newplay", 0);
  EnterRunner();
  EXPECT_TRUE(Shown("npc1"));
  EXPECT_FALSE(Shown("startpanel"));
  Run("press npc1");
  EXPECT_FALSE(Shown("npc1"));
  EXPECT_TRUE(Shown("npc2"));
  Run("press npc2");
  EXPECT_FALSE(Shown("Guidepanel"));
  EXPECT_TRUE(Shown("startpanel"));
  EXPECT_EQ(PlayerPrefs::GetInt("newplay", 0), 1);
}

// Enters through the main scene's own buttons instead of EnterRunner, because the flag set on that
// way in is what the offline check later uses up.
TEST_F(RunnerScene, TheChallengeButtonEntersAndReturningSkipsOneOfflineCheck) {
  ManagerUserInfo::SetDataByKey("NewPlayerStep5", 1);
  StartMainScene();
  Run("press ChallengeToggle");
  Run("press ChallengeBtn");
  Wait(1.0f);
  ASSERT_NE(Gamemanager::Instance(), nullptr) << "the runner scene did not load";
  EXPECT_TRUE(GameFlags::_bIntoChallenge);
  bool reported = false;
  // Collects over all events, so later reports cannot hide the one looked for.
  for (const auto& e : platform::Tracking::Instance().events()) reported |= e.name == "Challenge_CowBoy";
  EXPECT_TRUE(reported);
  Start().returnbutton();
  Frames(3);
  ASSERT_NE(CarGameManager::Instance(), nullptr) << "not back on the main scene";
  EXPECT_EQ(Gamemanager::Instance(), nullptr);
  Wait(5.5f);
  EXPECT_FALSE(GameFlags::_bIntoChallenge) << "the offline check did not take its skip";
}

TEST_F(RunnerScene, ASaveOfNonsenseStillPlaysABoundedRun) {
  // The main scene starts first so that the bad figures are in place just before the runner reads
  // them.
  StartMainScene();
  PlayerProgress::Get().lv = 0;  // nothing to set the run up from: the saved figures stand
  PlayerPrefs::SetInt("length", 2000000000);
  PlayerPrefs::SetInt("noofanimals", 2000000000);
  PlayerPrefs::SetInt("animals", -9);
  PlayerPrefs::SetInt("level", -3);
  PlayerPrefs::SetString("multiple", "many");
  PlayerPrefs::SetInt("sizecount", -5);
  EnterRunner();
  EXPECT_EQ(Start().level, 1);
  EXPECT_EQ(Start().target, 3000);
  EXPECT_LE(Start().length, RunnerRules::kMaxLength);
  EXPECT_GE(Start().noAnimals, 1);
  EXPECT_FLOAT_EQ(Start().multiple, 1.0f);
  Run("press taptooostart");
  Frames(2);
  EXPECT_LE(Course().animals.size(), static_cast<size_t>(RunnerRules::kMaxSpawned));
  // RideHome gives up after 120 seconds, so a run length that was not clamped would fail here.
  RideHome();
  EXPECT_EQ(Course().phase, RunnerCourse::Phase::Home);
  EXPECT_TRUE(std::isfinite(Player().value));
}

// The ad is left unanswered: both events, the one for the place and the overall one, are due when
// it is shown, whatever its outcome.
TEST_F(RunnerScene, RewardedShowsAreReportedByPlace) {
  EnterRunner();
  Run("press LengthofRope");
  bool place = false, total = false;
  for (const auto& e : platform::Tracking::Instance().events()) {
    place |= e.name == "show_rewarded_Length";
    total |= e.name == "total_rewarded";
  }
  EXPECT_TRUE(place);
  EXPECT_TRUE(total);
}

}  // namespace
}  // namespace game::runner::test
