/*
 * Checks how often the balloon flies and what is drawn over it. The player level gives the period,
 * which the scene stores in balloonShowInterval at the start; the routine reads it before each
 * wait and then raises isShow and one of the two sides on the animator. StopBalloon ends a flight
 * but not the routine. A saved level therefore has to be written before the scene starts, and a
 * changed interval is felt one wait later.
 */
#include <cmath>

#include "../MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/ui/UITree.h"
#include "game/flow/CanvasManager.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SessionCounters.h"

namespace game::test {
namespace {

struct IntervalCase {
  int lv;
  float seconds;
};

// Names the case in test output. The test library finds it by argument type, so it has to stay in
// the same namespace as IntervalCase.
void PrintTo(const IntervalCase& c, std::ostream* os) { *os << "level " << c.lv << ": every " << c.seconds << " s"; }

class BalloonIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(BalloonIntervalTest, PeriodFollowsThePlayerLevel) {
  EXPECT_NEAR(CarGameManager::BalloonIntervalForLevel(GetParam().lv), GetParam().seconds, 1e-3f);
}

// The period is a base times 1.1 to the power of level - 1, with base 30 below level 10 and 60
// from there on. Level 2 gives 30 * 1.1 = 33 s, and the step from 9 to 10 jumps from about 64 to
// 141 s. Growth ends at level 20, so 21 and 60 repeat its value.
INSTANTIATE_TEST_SUITE_P(Levels, BalloonIntervalTest,
                         ::testing::Values(IntervalCase{1, 30.0f}, IntervalCase{2, 33.0f},
                                           IntervalCase{9, 30.0f * static_cast<float>(std::pow(1.1, 8))},
                                           IntervalCase{10, 60.0f * static_cast<float>(std::pow(1.1, 9))},
                                           IntervalCase{20, 366.95468f}, IntervalCase{21, 366.95468f},
                                           IntervalCase{60, 366.95468f}));

class BalloonRoutineTest : public MainSceneFixture {
 protected:
  // Gives the animator that the routine drives. Call it after the scene has started, since it may
  // have to hang a node under the scene's root and hand it to the game.
  engine::Animator* Balloon() {
    // The planet's balloon when it is built; otherwise one of our own standing in its place.
    if (!Game().ballon) Game().ballon = MainScene().root()->AddChild("ballon");
    auto* a = Game().ballon->GetComponent<engine::Animator>();
    return a ? a : Game().ballon->AddComponent<engine::Animator>();
  }
};

TEST_F(BalloonRoutineTest, FirstBalloonAtLevelOneComesAfterThirtySecondsOnOneSide) {
  StartMainScene();
  ASSERT_EQ(PlayerProgress::Get().lv, 1);
  EXPECT_FLOAT_EQ(SessionCounters::Get().balloonShowInterval, 30.0f);
  engine::Animator* a = Balloon();
  a->SetBool("isShow", false);
  Wait(29);
  EXPECT_FALSE(a->GetBool("isShow"));
  Wait(1.5f);
  EXPECT_TRUE(a->GetBool("isShow"));
  // Exactly one side may be set; both or neither fails.
  EXPECT_NE(a->GetBool("isLeft"), a->GetBool("isRight"));

  Game().StopBalloon();
  EXPECT_FALSE(a->GetBool("isShow") || a->GetBool("isLeft") || a->GetBool("isRight"));
  // The routine runs on: the next one 30 s later.
  Wait(29);
  EXPECT_FALSE(a->GetBool("isShow"));
  Wait(1.5f);
  EXPECT_TRUE(a->GetBool("isShow"));
}

TEST_F(BalloonRoutineTest, IntervalIsReadAnewBeforeEachWait) {
  StartMainScene();
  engine::Animator* a = Balloon();
  Wait(30.5f);
  ASSERT_TRUE(a->GetBool("isShow"));
  Game().StopBalloon();
  SessionCounters::Get().balloonShowInterval = 100;  // a level-up in between
  Wait(40);
  // The wait already begun (at 30 s) keeps its 30 s; the one after (from 60 s) uses 100 s.
  EXPECT_TRUE(a->GetBool("isShow"));
  Game().StopBalloon();
  // The clock stands at 70.5 s here. The wait begun at 60 s ends at 160 s, so the look at 155.5 s
  // finds nothing and the one at 161.5 s finds the balloon.
  Wait(85);
  EXPECT_FALSE(a->GetBool("isShow"));
  Wait(6);
  EXPECT_TRUE(a->GetBool("isShow"));
}

TEST_F(BalloonRoutineTest, HigherLevelSaveStartsWithItsPeriod) {
  ManagerUserInfo::SetDataByKey("Level", 10);
  StartMainScene();
  EXPECT_NEAR(SessionCounters::Get().balloonShowInterval, 60.0f * std::pow(1.1f, 9.0f), 1e-3f);
}

TEST_F(BalloonRoutineTest, AnOpenWindowAndItsWarningsCoverTheBalloon) {
  StartMainScene();
  engine::Node* balloon = Find("ballon");
  ASSERT_NE(balloon, nullptr);
  balloon->localPosition = {0, 0, 0};  // in flight over the middle of the screen
  Frames(1);
  auto& engine = engine::Engine::Instance();
  // Without a window the balloon takes the tap at this point, which proves that the later miss is
  // due to the window.
  EXPECT_EQ(engine::Input::HitTest(engine, balloon->WorldRect().Center()), balloon);

  Run("press BtnOpenAutoMergePage");
  Frames(2);
  engine::Node* hit = engine::Input::HitTest(engine, balloon->WorldRect().Center());
  ASSERT_NE(hit, nullptr);
  EXPECT_NE(hit, balloon);
  EXPECT_FALSE(hit->IsChildOf(balloon));
  // Drawn before the open window and the warning layer.
  int order = 0, balloonAt = -1, windowAt = -1, warningAt = -1;
  CanvasManager::Instance()->Warning->SetActive(true);
  engine::UITree::Walk(engine, [&](const engine::UITree::Visit& v) {
    ++order;
    if (v.node == balloon) balloonAt = order;
    // Only the first window met counts. If even that one comes after the balloon, the later ones
    // do too.
    if (v.node->tag == "Window" && windowAt < 0) windowAt = order;
    if (v.node == CanvasManager::Instance()->Warning) warningAt = order;
  });
  // A node the walk never met stays at -1. This assert rules that out for the balloon, and the two
  // comparisons below then fail by themselves for a missing window or warning.
  ASSERT_GT(balloonAt, 0);
  EXPECT_GT(windowAt, balloonAt);
  EXPECT_GT(warningAt, balloonAt);
}

}  // namespace
}  // namespace game::test
