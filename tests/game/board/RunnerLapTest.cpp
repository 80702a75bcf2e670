/*
 * Checks the lap timer, lap pay, trail and movement of the runners on a planet. The first tests
 * call Role directly with chosen timer values, and the later ones build a planet with a runner and
 * step frames. Boost, progress and purse live in shared singletons, so a test sets the ones it
 * depends on before time advances. Frame counts are chosen around a lap of 5.8 seconds, which is
 * 348 frames at 60 per second.
 */
#include <gtest/gtest.h>

#include "PlanetTestEnv.h"
#include "engine/SphereCollider.h"
#include "game/board/RunnerTrail.h"
#include "game/state/BoostState.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"

namespace game::test {
namespace {


// One call of AdvanceLap: the timer before it, the frame time, the speed factor, whether a lap is
// paid and the timer afterwards.
struct LapCase {
  const char* name;
  float before, dt, buffSpeed;
  bool lap;
  float after;
};

class RunnerLapTest : public PlanetTestEnv {};

TEST_F(RunnerLapTest, LapTimerPaysOnceAndCarriesAtMostHalfASecond) {
  // A lap ends at 5.8 / buffSpeed. From 5.7 a step of 0.5 reaches 6.2, and the 0.4 left over is
  // carried. A step of 2.0 overruns by 1.9, more than half a second, so the timer restarts at 0.
  // At speed 2 the lap is 2.9, so 2.8 + 0.2 leaves 0.1.
  const LapCase cases[] = {
      {"before the lap end", 5.0f, 0.7f, 1, false, 5.7f},
      {"small overrun carried", 5.7f, 0.5f, 1, true, 0.4f},
      {"long frame restarts at 0", 5.7f, 2.0f, 1, true, 0.0f},
      {"huge frame pays a single lap", 0.0f, 20.0f, 1, true, 0.0f},
      {"speed boost halves the lap", 2.8f, 0.2f, 2, true, 0.1f},
      {"boosted, not yet", 2.8f, 0.05f, 2, false, 2.85f},
  };
  for (const LapCase& c : cases) {
    Role role;
    role.circleTime = 5.8f;
    role._elapsed = c.before;
    BoostState::Get().buffSpeed = c.buffSpeed;
    EXPECT_EQ(role.AdvanceLap(c.dt), c.lap) << c.name;
    EXPECT_NEAR(role._elapsed, c.after, 1e-4f) << c.name;
    EXPECT_NEAR(role.curCircleTime, 5.8f / c.buffSpeed, 1e-5f) << c.name;
  }
}

TEST_F(RunnerLapTest, LapsInAMinuteFollowTheSpeedBoost) {
  // The count is 60 seconds divided by the lap time, rounded down. At speed 4 a lap takes 1.45
  // seconds, and 60 / 1.45 = 41.4 gives 41.
  const std::pair<float, int> cases[] = {{1.0f, 10}, {2.0f, 20}, {4.0f, 41}, {6.0f, 62}};
  for (auto [speed, laps] : cases) {
    Role role;
    role.circleTime = 5.8f;
    BoostState::Get().buffSpeed = speed;
    int paid = 0;
    for (int frame = 0; frame < 3600; ++frame) paid += role.AdvanceLap(1.0f / 60.0f) ? 1 : 0;
    EXPECT_EQ(paid, laps) << "speed " << speed;
  }
}

TEST_F(RunnerLapTest, LapPaysValueTimesIncomeFactorPlusMistBonus) {
  // The bonus of 0.25 is added to the income factor, not multiplied with it: 100 x (5 + 0.25) =
  // 525. For 400 at units 3 the product is 2100, which balances to 2.1 at units 4.
  GameTables::Get().MistMap[101] = MistConfig{101, 1, 0.25f, 102, 0, 0};
  PlayerProgress::Get().curMistId = 101;
  BoostState::Get().buffIncome = 5;
  const BigNumber paid = Role::LapPayment(BigNumber(100, 2));
  EXPECT_DOUBLE_EQ(paid.number, 525);
  EXPECT_EQ(paid.units, 2);
  // The unit follows the value's, balanced.
  const BigNumber big = Role::LapPayment(BigNumber(400, 3));
  EXPECT_NEAR(big.number, 2.1, 1e-9);
  EXPECT_EQ(big.units, 4);
}

TEST_F(RunnerLapTest, TrailColourCyclesThroughFiveColoursByLevel) {
  // Colours repeat every five levels, so 10 and 50 match level 5 and 12 matches level 2.
  const std::pair<int, engine::Color> cases[] = {{1, {0, 0, 1, 1}},        {2, {1, 0.92f, 0.016f, 1}}, {3, {0, 0.5f, 0.5f, 1}},
                                                 {4, {0, 1, 0, 1}},        {5, {1, 0, 1, 1}},          {10, {1, 0, 1, 1}},
                                                 {12, {1, 0.92f, 0.016f, 1}}, {50, {1, 0, 1, 1}}};
  for (auto [level, colour] : cases) EXPECT_EQ(Role::TrailColorOf(level), colour) << "level " << level;
}

TEST_F(RunnerLapTest, RunnerCountsItselfInItsFirstFrameAndRunsOnTheSurface) {
  MakePlanet(1);
  engine::Node* runner = MakeRunner(7);
  // Making the node does not count the runner. Its first frame does.
  EXPECT_EQ(PlayerProgress::Get().roleNum, 0) << "counted before it runs";
  Frames(1);
  EXPECT_EQ(PlayerProgress::Get().roleNum, 1);
  auto* track = runner->GetComponent<RandomTrackOnSphere>();
  EXPECT_FLOAT_EQ(track->Speed, 20.0f);
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    // The distance from the planet's centre is checked after every frame, so drifting off the
    // surface by more than 0.05 is noticed where it starts.
    EXPECT_NEAR(glm::length(runner->localPosition), 58.0f, 0.05f);
    ASSERT_FALSE(track->InAnyObstacle(runner->localPosition)) << "frame " << i;
  }
}

TEST_F(RunnerLapTest, EveryLapPaysIntoTheWalletAndTheCounterShowsTheRunners) {
  MakePlanet(1);
  // The planet's other reward would pay into the same purse and spoil the exact sums.
  planet_->Find("Reward0")->SetActive(false);  // laps only
  Purse::Get().coins = BigNumber(0, 0);
  BoostState::Get().buffIncome = 2;
  MakeRunner(4);
  Frames(1);
  EXPECT_NE(CanvasManager::Instance()->pathContent->text().find("1/8"), std::string::npos);
  Frames(340);  // 5.68 s: not yet a lap
  EXPECT_LT(Purse::Get().coins.number, 0.01);
  // This brings the total to 351 frames, three past the end of the first lap.
  Frames(10);
  EXPECT_DOUBLE_EQ(Purse::Get().coins.number, 116);  // 58 x 2 with no mist bought
  // One more lap of frames makes 699, just past the second lap end at 696.
  Frames(348);
  EXPECT_DOUBLE_EQ(Purse::Get().coins.number, 232);
}

TEST_F(RunnerLapTest, ALapPaysWithNoHudBuilt) {
  Scene().root()->Find("Canvas")->Destroy();
  // The destroyed canvas needs a frame to go before the HUD instance reads as null.
  Frames(1);
  ASSERT_EQ(CanvasManager::Instance(), nullptr);
  MakePlanet(1);
  planet_->Find("Reward0")->SetActive(false);  // laps only
  Purse::Get().coins = BigNumber(0, 0);
  MakeRunner(4);
  Frames(351);
  EXPECT_DOUBLE_EQ(Purse::Get().coins.number, 58);
  // The lap has to reach the saved value as well as the purse in memory.
  EXPECT_DOUBLE_EQ(ManagerUserInfo::GetDoubleDataByKey("Coins"), 58);
}

TEST_F(RunnerLapTest, TrailTakesTheLevelColourAndLeavesWithItsRunner) {
  MakePlanet(2);
  engine::Node* runner = MakeRunner(3);
  Frames(120);
  RunnerTrail* trail = nullptr;
  // The trail is looked for under the sphere, because it no longer hangs below its runner.
  for (auto& ch : sphere_->children())
    if (auto* t = ch->GetComponent<RunnerTrail>()) trail = t;
  ASSERT_NE(trail, nullptr) << "the trail moves into the planet's space";
  EXPECT_EQ(trail->startColor, (engine::Color{0, 0.5f, 0.5f, 1}));
  EXPECT_FLOAT_EQ(trail->endColor.a, 0.8f);
  EXPECT_GT(trail->pointCount(), 3);
  runner->Destroy();
  Frames(2);
  // Destroying the runner's node does not take the trail along by itself, since the trail is a
  // child of the sphere. It has to be removed separately.
  for (auto& ch : sphere_->children()) EXPECT_EQ(ch->GetComponent<RunnerTrail>(), nullptr);
}

TEST_F(RunnerLapTest, SpeedEffectShowsOnlyWhileASpeedBoostRuns) {
  MakePlanet(1);
  engine::Node* runner = MakeRunner(1);
  engine::Node* effect = runner->GetComponent<Role>()->SpeedUpEffect;
  ASSERT_NE(effect, nullptr);
  Frames(2);
  EXPECT_FALSE(effect->activeSelf());
  BoostState::Get().buffSpeed = 4;
  Frames(1);
  EXPECT_TRUE(effect->activeSelf());
  // A factor of 1 means no boost, so the effect must switch off again.
  BoostState::Get().buffSpeed = 1;
  Frames(1);
  EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
}  // namespace game::test
