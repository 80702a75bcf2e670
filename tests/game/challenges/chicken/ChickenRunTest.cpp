// The chicken game played in its scene: the tower by level, holding and steering, the combo
// meter, losing and continuing, winning and the diamonds the main scene pays for it.
#include <cmath>
#include <vector>

#include "ChickenFixture.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/challenges/chicken/ChickenSave.h"
#include "game/challenges/chicken/Line.h"
#include "game/challenges/chicken/UIManager.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/LocalText.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SessionCounters.h"
#include "platform/Tracking.h"

namespace game::test {
namespace {


class ChickenRun : public ChickenFixture {};

// Each row overwrites the saved level and rebuilds the tower inside the running scene. Levels
// below 1 and a value of the wrong type build level 1's nine rings, and an oversized one stops at
// kMaxLevel, which has kMaxLevel + 8 rings.
TEST_F(ChickenRun, TheTowerFollowsTheSavedLevelClampedToWhatCanBeBuilt) {
  EnterChicken(9, 1);
  EXPECT_EQ(Layout().rings(), 9);
  struct Case {
    const char* what;
    std::function<void()> save;
    int rings;
  } cases[] = {
      {"level 12", [] { engine::PlayerPrefs::SetInt("Last Level", 12); }, 20},
      {"level 0", [] { engine::PlayerPrefs::SetInt("Last Level", 0); }, 9},
      {"a negative level", [] { engine::PlayerPrefs::SetInt("Last Level", -40); }, 9},
      {"an absurd level", [] { engine::PlayerPrefs::SetInt("Last Level", 2000000000); }, ChickenSave::kMaxLevel + 8},
      {"not a number", [] { engine::PlayerPrefs::SetString("Last Level", "tall"); }, 9},
  };
  for (const Case& c : cases) {
    c.save();
    Chicken().generator->GenerateLevel();
    Frames(1);
    EXPECT_EQ(Layout().rings(), c.rings) << c.what;
    // The rings, the finish, the start and the pillar.
    EXPECT_EQ(Chicken().generator->level()->childCount(), c.rings + 3) << c.what;
    // A rebuild also has to move the animal to the new tower's start, since that height comes from
    // the layout.
    EXPECT_FLOAT_EQ(Controller().height(), Layout().playerStart()) << c.what;
  }
}

// Each line of the tower can break itself: it goes through the generator that built it.
TEST_F(ChickenRun, ALineBreakingItselfStopsCountingAndFallsAwayOnce) {
  EnterChicken(9, 3);
  std::vector<Line*> lines;
  Chicken().generator->level()->GetComponentsInChildren<Line>(lines, true);
  ASSERT_EQ(lines.size(), Layout().lines().size());
  Line* line = lines[lines.size() / 2];
  line->Breake();
  // The second call must do nothing: the line is already marked broken, and the falling count
  // below has to stay at 1.
  line->Breake();
  EXPECT_TRUE(Layout().lines()[static_cast<size_t>(line->index)].broken);
  EXPECT_EQ(Chicken().generator->falling(), 1);
}

TEST_F(ChickenRun, HoldingDescendsAndSteersAtHalfSpeedPastTheAnimalsLevel) {
  EnterChicken(7, 14);
  EXPECT_FLOAT_EQ(Controller().difficultyRatio, 0.5f);
  // Every line lies below 1e9, so this empties the tower and nothing can stop or end the descent
  // while turning is measured.
  ClearLines(1e9f);
  // Holds for half a second from the same height and angle with the given ratio, and returns the
  // angle reached. The ratio is overwritten on the controller, so both runs differ in nothing
  // else.
  auto turnOf = [&](float ratio) {
    Controller().difficultyRatio = ratio;
    Place(100, 0);
    Run("down 260,640");  // 100 to the left of the centre
    Wait(0.5f);
    const float turned = Controller().angle(), height = Controller().height();
    Run("up 260,640");
    EXPECT_LT(height, 99.0f) << "holding descends";
    return turned;
  };
  const float half = turnOf(0.5f), full = turnOf(1.0f);
  EXPECT_GT(half, 0) << "left of the centre turns the animal to positive angles";
  // Comparing the two turns keeps the test independent of the turning speed itself.
  EXPECT_NEAR(half / full, 0.5f, 0.05f);
  // Released, it bounces up a little and stays.
  const float released = Controller().height();
  Wait(1.0f);
  const float settled = Controller().height();
  EXPECT_GT(settled, released);
  EXPECT_LT(settled, released + 1.0f);
  Wait(0.5f);
  // The bounce must be over by now: half a second more may not move the animal by over 0.001.
  EXPECT_NEAR(Controller().height(), settled, 1e-3f);
}

TEST_F(ChickenRun, QuickCutsStartTheBonusAtFourAndAHalfAndThenObstaclesAreCut) {
  EnterChicken(9, 3);
  float angle = 0;
  const int line = ObstacleLine(angle);
  ASSERT_GE(line, 0);
  const float y = Layout().lines()[static_cast<size_t>(line)].y;
  // Leaves just the obstacle's line standing, so whatever is cut later must be that one.
  ClearLines(y - 0.1f, y + 0.1f);
  // From -2, 0.3 a cut: 21 cuts reach 4.3, the 22nd passes 4.5.
  for (int i = 0; i < 21; ++i) Chicken().AddPoint();
  EXPECT_FALSE(Chicken().blade->bonus);
  Chicken().AddPoint();
  EXPECT_TRUE(Chicken().blade->bonus);
  const float meter = Chicken().bonusTimer;
  Chicken().AddPoint();
  EXPECT_FLOAT_EQ(Chicken().bonusTimer, meter) << "cuts during the bonus do not feed the meter";

  // One unit above the obstacle and in the middle of its sector, so the hold comes down right on
  // it.
  Place(y + 1.0f, angle);
  const int before = Chicken().points;
  Hold();
  Wait(0.4f);
  Release();
  EXPECT_STREQ(Chicken().Result(), "playing") << "the obstacle counted as a cut";
  // The direct AddPoint calls are already in the earlier figure, so the increase has to come from
  // the obstacle.
  EXPECT_GT(Chicken().points, before);
  EXPECT_TRUE(Layout().lines()[static_cast<size_t>(line)].broken);
  EXPECT_TRUE(Shown("bonusEffect"));
  // The meter runs down from about 4.6 to -0.5: the bonus lasts about five seconds.
  Wait(4.0f);
  // With the 0.4 second hold, about 4.4 seconds have passed and the meter is near 0.2. The next
  // wait brings it to 5.9 seconds, past the 5.1 needed to fall from 4.6 to -0.5.
  EXPECT_TRUE(Chicken().blade->bonus);
  Wait(1.5f);
  EXPECT_FALSE(Chicken().blade->bonus);
  EXPECT_FALSE(Shown("bonusEffect"));
}

// Runs into the highest obstacle of the tower.
class ChickenLoss : public ChickenRun {
 protected:
  // Enters at level 3, drops the animal on the highest obstacle and checks that the run is lost.
  // The purse is read after entering, so nothing paid on the way in is counted. Lines above the
  // obstacle are broken to clear the drop; the line itself remains for a continued run to pass
  // through.
  void LoseOnAnObstacle() {
    EnterChicken(9, 3);
    diamondsBefore_ = Purse::Get().diamond.number;
    line_ = ObstacleLine(angle_);
    ASSERT_GE(line_, 0);
    lineY_ = Layout().lines()[static_cast<size_t>(line_)].y;
    ClearLines(-1, lineY_ + 0.1f);
    Place(lineY_ + 1.0f, angle_);
    Hold();
    Wait(0.5f);
    ASSERT_STREQ(Chicken().Result(), "lost");
    Release();
  }
  // Set by LoseOnAnObstacle for the tests to compare with; line_ stays -1 until an obstacle is
  // found.
  double diamondsBefore_ = 0;
  int line_ = -1;
  float angle_ = 0, lineY_ = 0;
};

TEST_F(ChickenLoss, AnObstacleLosesAndLeavingPaysNothing) {
  LoseOnAnObstacle();
  EXPECT_GT(Controller().height(), lineY_ + 1.0f) << "the animal bounced back up";
  EXPECT_TRUE(Shown("LostPanel"));
  EXPECT_FALSE(Shown("GameplayPanel"));
  EXPECT_FALSE(Shown("ReloadLevel")) << "the way back shows a moment later";
  Wait(1.6f);
  ASSERT_TRUE(Shown("ReloadLevel"));
  Run("press ReloadLevel");
  Wait(1.0f);
  ASSERT_TRUE(InMainScene());
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number, diamondsBefore_);
  // Nothing may be left waiting to be paid, or a later start of the main scene would turn the loss
  // into diamonds.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("ChickenRewarddiamond", 0), 0.0f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Last Level", -1), 3);
}

TEST_F(ChickenLoss, AWatchedAdContinuesFromWhereTheAnimalBounced) {
  LoseOnAnObstacle();
  const float bounced = Controller().height();
  // Three tries follow: with no ad ready just the warning appears, a skipped ad leaves the run
  // lost, and only a completed one resumes it.
  Run("ad ready off");
  Run("press WatchAd");
  EXPECT_EQ(engine::Engine::Instance().Find("WarningText")->GetComponent<engine::Text>()->text(), LocalText("NetWordBroken"));
  Run("ad ready on");
  Run("press WatchAd");
  Run("ad skip");
  EXPECT_STREQ(Chicken().Result(), "lost") << "a skipped ad continues nothing";
  // Cleared after the skipped ad so that the count below covers the completed showing alone.
  platform::Tracking::Instance().Clear();
  Run("press WatchAd");
  Run("ad complete");
  EXPECT_STREQ(Chicken().Result(), "playing");
  EXPECT_EQ(platform::Tracking::Instance().Count("show_rewarded_ChickenMode"), 1);
  EXPECT_TRUE(Shown("GameplayPanel"));
  EXPECT_FALSE(Shown("LostPanel"));
  EXPECT_NEAR(Controller().height(), bounced, 0.05f);
  // Turned to a sector with no obstacle beside it, the next hold goes on down through that line.
  const auto& l = Layout().lines()[static_cast<size_t>(line_)];
  // Adding kSectors before the remainder wraps both ends: k - 1 at sector 0 becomes the last
  // sector instead of a negative index.
  auto obstacle = [&](int k) { return l.kinds[static_cast<size_t>((k + TowerLayout::kSectors) % TowerLayout::kSectors)] == BlopKind::Obstacle; };
  int safe = -1;
  // Takes the first sector whose two neighbours are free of obstacles as well; the loop ends as
  // soon as one is found.
  for (int k = 0; k < TowerLayout::kSectors && safe < 0; ++k)
    if (!obstacle(k - 1) && !obstacle(k) && !obstacle(k + 1)) safe = k;
  ASSERT_GE(safe, 0) << "every ring leaves a way down";
  Controller().SetAngle(TowerLayout::SectorCentre(l, safe));
  Hold();
  Wait(0.5f);
  EXPECT_STREQ(Chicken().Result(), "playing");
  // The animal starts above the line that stopped it, so being below it proves that the continued
  // run passed through.
  EXPECT_LT(Controller().height(), lineY_);
}

// Plays six wins in a row, each left in one of three ways. A win stores its reward, and the purse
// is compared once the main scene is back. The saved level carries over, so each pass starts one
// level higher than the one before.
TEST_F(ChickenRun, AWinPaysByLevelAndRatioWhenTheMainSceneStartsAgain) {
  EnterChicken(9, 3);
  struct Case {
    int animal;
    const char* leave;
    double paid;
  } cases[] = {{9, "collect", 2}, {10, "BackToMain", 2}, {25, "collect", 3}, {9, "x4", 8}, {10, "x4", 8}, {25, "x4", 12}};
  int level = 3;
  for (const Case& c : cases) {
    // EnterChicken runs only once, so later rows set the animal's level here, before the chicken
    // scene is loaded again.
    PlayerProgress::Get().getMaxBuildLv = c.animal;
    if (!engine::Engine::Instance().GetScene(kChickenScene)) {
      ASSERT_TRUE(engine::Engine::Instance().LoadScene(kChickenScene));
      Frames(2);
    }
    const double before = Purse::Get().diamond.number;
    WinWhileHolding();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last Level", -1), level + 1) << c.animal;
    // Read before the ad is watched, so x4 rows must still hold the plain reward. Only their
    // totals exceed 6: 12 / 4 = 3 for level 25.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("ChickenRewarddiamond", -1), static_cast<float>(c.paid > 6 ? c.paid / 4 : c.paid));
    EXPECT_TRUE(Shown("WonPanel"));
    EXPECT_TRUE(Shown("LevelLoader"));
    Release();
    const std::string leave = c.leave;
    if (leave == "collect") {
      EXPECT_FALSE(Shown("collect")) << "collect shows a moment after the panel";
      Wait(1.6f);
      Run("press collect");
    } else if (leave == "BackToMain") {
      // Called directly, without waiting for a button; leaving this way must pay the plain reward
      // too.
      UIManager::instance->BackToMain();
    } else {
      Run("ad ready on");
      Run("press LevelLoader");
      Run("ad complete");
    }
    Wait(1.0f);
    ASSERT_TRUE(InMainScene()) << c.leave;
    EXPECT_DOUBLE_EQ(Purse::Get().diamond.number - before, c.paid) << c.animal << " " << c.leave;
    // The stored reward has to be zero after payment, otherwise the next start would pay it again.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("ChickenRewarddiamond", -1), 0.0f);
    ++level;
  }
}

// Killed between the win (or its x4 ad) and the main scene: the next start pays once.
class ChickenKill : public ChickenRun {
 protected:
  // Wins with a level 25 animal, optionally completes the x4 ad, then kills the app before the
  // main scene can pay. The first restart must pay the stored reward and the second must add
  // nothing.
  void KillAfterTheWin(bool ad, double paid) {
    EnterChicken(25, 3);
    const double before = Purse::Get().diamond.number;
    WinWhileHolding();
    if (ad) {
      Run("ad ready on");
      Run("press LevelLoader");
      Run("ad complete");
    }
    // Guards the setup: had the main scene already returned, the kill would come after the payment
    // and prove nothing.
    ASSERT_FALSE(InMainScene());
    KillAndRestart();
    EXPECT_DOUBLE_EQ(Purse::Get().diamond.number - before, paid);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last Level", -1), 4);
    RestartApp();
    EXPECT_DOUBLE_EQ(Purse::Get().diamond.number - before, paid) << "paid twice";
  }
};

TEST_F(ChickenKill, AfterTheWin) { KillAfterTheWin(false, 3); }
// The plain reward at level 25 is 3, so a completed ad makes it 12, and that too must outlive the
// kill.
TEST_F(ChickenKill, AfterTheX4Ad) { KillAfterTheWin(true, 12); }

TEST_F(ChickenRun, PressesAfterTheEndOrFasterThanFramesChangeNothing) {
  EnterChicken(9, 3);
  // A press and its release inside one frame: the run starts, the animal hops and waits.
  auto& input = engine::Engine::Instance().input();
  // Both events are queued before a frame runs, so the game meets the press and the release
  // together; rotate must not stay on as if the pointer were still held.
  input.Queue(engine::Input::Kind::Down, {0, 0});
  input.Queue(engine::Input::Kind::Up, {0, 0});
  Frames(30);
  EXPECT_STREQ(Chicken().Result(), "playing");
  EXPECT_FALSE(Controller().rotate);

  platform::Tracking::Instance().Clear();
  // Reset so that the check below counts only what the end of this run adds.
  SessionCounters::Get().showInterstitialNum = 0;
  WinWhileHolding();
  const float landed = Controller().height();
  Wait(1.0f);  // still holding through the finish
  Release();
  // These late calls imitate a new press, a second win and a loss after the result is settled;
  // none may change the result, the height or the saved level.
  Controller().BladeDown();
  Chicken().PlayerWon();
  Chicken().PlayerLost();
  Wait(0.5f);
  EXPECT_STREQ(Chicken().Result(), "won");
  EXPECT_FLOAT_EQ(Controller().height(), landed);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Last Level", -1), 4) << "one win, one level";
  // The event carries the level that was played, 3, although the saved level has already moved on
  // to 4.
  EXPECT_EQ(platform::Tracking::Instance().Count("ChickenMode_Lv3"), 1);
  EXPECT_EQ(SessionCounters::Get().showInterstitialNum, 1) << "one call of the interstitial pacing per run's end";
  Wait(1.6f);
  const double before = Purse::Get().diamond.number;
  Run("press collect");
  // A second request to leave while the first is under way; the reward of 2 must still be paid
  // once.
  Chicken().ReloadLevel();
  Wait(1.0f);
  ASSERT_TRUE(InMainScene());
  EXPECT_DOUBLE_EQ(Purse::Get().diamond.number - before, 2);
}

TEST_F(ChickenRun, TheGuideShowsOnTheFirstVisitOnly) {
  EnterChicken(9, 3, false);
  ASSERT_TRUE(Shown("ChallengeGuide"));
  EXPECT_TRUE(Shown("GuidePage0"));
  Run("press npcBtn");
  // The flag is stored on the first press, before the remaining pages, so leaving the guide
  // halfway still counts as seen.
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("NewPlayerStep6"), 1) << "seen once is enough";
  EXPECT_TRUE(Shown("GuidePage1"));
  Run("press npcBtn");
  Run("press npcBtn");
  EXPECT_FALSE(Shown("ChallengeGuide"));
  ASSERT_TRUE(engine::Engine::Instance().LoadScene(kChickenScene));
  Frames(2);
  // The scene is loaded afresh here, so the guide stays away because of the saved flag and not
  // because it was closed.
  EXPECT_FALSE(Shown("ChallengeGuide"));
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// What the chicken game left in a damaged or edited save is brought into range at the next start,
// before the main screen shows the chicken level or pays anything.
TEST_F(ChickenRun, BadSavedValuesLoadMended) {
  // A level of -5 becomes 1 and its negative reward pays nothing. A ratio of 99 is not applied, so
  // 2 diamonds stay 2, while the valid last row keeps its level and pays 3 * 4 = 12.
  struct Case {
    int level;
    float diamonds;
    int ratio;
    int levelAfter;
    double paid;
  } cases[] = {{-5, -3.0f, 4, 1, 0}, {2000000000, 2.0f, 99, ChickenSave::kMaxLevel, 2}, {7, 3.0f, 4, 7, 12}};
  StartMainScene();
  for (const Case& c : cases) {
    engine::PlayerPrefs::SetInt("Last Level", c.level);
    engine::PlayerPrefs::SetFloat("ChickenRewarddiamond", c.diamonds);
    engine::PlayerPrefs::SetInt("ChickenRewardRatio", c.ratio);
    engine::PlayerPrefs::Save();
    // Read before the restart, because the payment happens while the app starts.
    const double before = Purse::Get().diamond.number;
    RestartApp();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last Level", -1), c.levelAfter) << c.level;
    EXPECT_DOUBLE_EQ(Purse::Get().diamond.number - before, c.paid) << c.level;
    EXPECT_EQ(CanvasManager::Instance()->ChallengeChickenText->text(), "Level " + std::to_string(c.levelAfter));
  }
}

}  // namespace
}  // namespace game::test
