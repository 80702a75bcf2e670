// The run's geometry on hand-placed tracks: steering, the turn, catches and the way home.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Random.h"
#include "game/challenges/runner/RunnerCourse.h"

namespace game::runner::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

MOvement Animal(float x, float z, int value, bool special = false) {
  MOvement m;
  m.x = x;
  m.z = z;
  m.value = value;
  m.isspecial = special;
  return m;
}

// A rider already turned at distance 100, riding home at the back speed from z.
RunnerCourse Homewards(float z, int cap) {
  RunnerCourse c;
  c.distance = 100;
  c.cap = cap;
  c.fullSpeed = 30;
  c.Begin();
  c.phase = RunnerCourse::Phase::Back;
  c.z = z;
  c.velocity = -RunnerCourse::kBackSpeed;
  return c;
}

std::vector<int> RideTo(RunnerCourse& c, float z) {
  std::vector<int> caught;
  for (int i = 0; i < 10000 && c.z > z && c.phase == RunnerCourse::Phase::Back; ++i)
    for (int k : c.Step(kFrame, std::nullopt)) caught.push_back(k);
  return caught;
}

TEST(RunnerCourse, TheLoopCatchesWhatLiesWithinItsReachAcross) {
  engine::Random::Seed(1);
  RunnerCourse c = Homewards(60, 10);
  c.animals = {Animal(0.0f, 50, 100), Animal(1.5f, 45, 200), Animal(-1.55f, 40, 300), Animal(2.0f, 35, 400),
               Animal(-4.0f, 30, 500)};
  const std::vector<int> caught = RideTo(c, 20);
  EXPECT_EQ(caught, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(c.caught, 3);
  EXPECT_EQ(c.caughtTotal, 600);
  EXPECT_FALSE(c.animals[3].caught);
  EXPECT_FALSE(c.animals[4].caught);
  // Each catch keeps its place in the order it was made.
  EXPECT_EQ(c.animals[2].order, 2);
}

TEST(RunnerCourse, NoSpeedRidesThroughAnAnimal) {
  RunnerCourse c = Homewards(60, 10);
  c.velocity = -900;  // 15 units in one frame, far more than the loop reaches along the track
  c.animals = {Animal(0.5f, 52, 100)};
  c.Step(kFrame, std::nullopt);
  EXPECT_TRUE(c.animals[0].caught);
}

TEST(RunnerCourse, CatchesStopAtTheCapAndTheRiderHurriesHome) {
  engine::Random::Seed(2);
  RunnerCourse c = Homewards(60, 2);
  // Three in reach in the same frame: the two met first are caught, the nearest to home is not.
  c.animals = {Animal(0.0f, 49.9f, 100), Animal(0.2f, 50.1f, 200), Animal(-0.2f, 50.0f, 300), Animal(0.0f, 30, 900)};
  c.z = 50.6f;
  const std::vector<int>& now = c.Step(kFrame, std::nullopt);
  EXPECT_EQ(now, (std::vector<int>{1, 2}));
  EXPECT_TRUE(c.full());
  EXPECT_EQ(c.velocity, -c.fullSpeed);
  RideTo(c, -1);
  EXPECT_FALSE(c.animals[0].caught);
  EXPECT_FALSE(c.animals[3].caught);
  EXPECT_EQ(c.caughtTotal, 500);
}

TEST(RunnerCourse, NothingIsCaughtOnTheWayOut) {
  RunnerCourse c;
  c.distance = 100;
  c.outSpeed = 40;
  c.animals = {Animal(0, 20, 100), Animal(0, 60, 100)};
  c.Begin();
  c.Throw();
  for (int i = 0; i < 300 && c.phase == RunnerCourse::Phase::Out; ++i) EXPECT_TRUE(c.Step(kFrame, 0.0f).empty());
  EXPECT_EQ(c.phase, RunnerCourse::Phase::Back);
  EXPECT_EQ(c.caught, 0);
}

TEST(RunnerCourse, TurnsAtTheDistanceSpeedsUpAfterASecondAndStopsAtHome) {
  RunnerCourse c;
  c.distance = 100;
  c.outSpeed = 50;
  c.Begin();
  EXPECT_EQ(c.velocity, 0.0f);  // the throw comes later
  c.Throw();
  EXPECT_EQ(c.velocity, 50.0f);
  while (c.phase == RunnerCourse::Phase::Out) c.Step(kFrame, std::nullopt);
  EXPECT_GT(c.z, 100.0f);
  EXPECT_EQ(c.velocity, -RunnerCourse::kTurnSpeed);
  for (int i = 0; i < 59; ++i) c.Step(kFrame, std::nullopt);
  EXPECT_EQ(c.velocity, -RunnerCourse::kTurnSpeed);
  c.Step(kFrame, std::nullopt);
  c.Step(kFrame, std::nullopt);
  EXPECT_EQ(c.velocity, -RunnerCourse::kBackSpeed);
  RideTo(c, -100);
  EXPECT_EQ(c.phase, RunnerCourse::Phase::Home);
  EXPECT_EQ(c.z, 0.0f);
  EXPECT_EQ(c.velocity, 0.0f);
  // Home is the end: no frame moves the rider any more.
  const float x = c.x;
  c.Step(kFrame, 30.0f);
  EXPECT_EQ(c.x, x);
  EXPECT_EQ(c.z, 0.0f);
}

TEST(RunnerCourse, TheFingerSteersAcrossAndLettingGoHoldsTheLine) {
  RunnerCourse c = Homewards(1000, 3);
  // The finger moving right (positive) takes the rider to negative x: the scene shows track x
  // mirrored, so on screen it follows the finger.
  for (int i = 0; i < 60; ++i) c.Step(kFrame, 15.0f);
  const float steered = c.x;
  EXPECT_LT(steered, -3.0f);
  EXPECT_GT(steered, RunnerCourse::kMinX);
  // No pointer: the rider keeps its line.
  for (int i = 0; i < 60; ++i) c.Step(kFrame, std::nullopt);
  EXPECT_EQ(c.x, steered);
  // A pointer held still draws it slowly back to the middle.
  for (int i = 0; i < 60; ++i) c.Step(kFrame, 0.0f);
  EXPECT_GT(c.x, steered);
  EXPECT_LT(c.x, 0.0f);
  // However hard it is pushed, it stays on the track.
  for (int i = 0; i < 1200; ++i) c.Step(kFrame, -1e6f);
  EXPECT_EQ(c.x, RunnerCourse::kMaxX);
}

TEST(RunnerCourse, SpawnPlacesEachAnimalInItsRowsRange) {
  engine::Random::Seed(5);
  const std::vector<RunnerSave::AnimalRow> rows = {{10, 0, 20}, {20, 10, 40}, {30, 20, 60}};
  RunnerCourse c;
  c.Spawn(400, rows, 3, 140);
  ASSERT_EQ(c.animals.size(), 400u);
  int specials = 0;
  float farthestTop = 0;
  for (const MOvement& m : c.animals) {
    ASSERT_GE(m.num, 0);
    ASSERT_LT(m.num, 3);
    const auto& row = rows[static_cast<size_t>(m.num)];
    EXPECT_GE(m.x, RunnerCourse::kMinX);
    EXPECT_LT(m.x, RunnerCourse::kMaxX);
    EXPECT_GE(m.z, row.min);
    // The top animal may stand anywhere up to the run's length.
    EXPECT_LE(m.z, m.num == 2 ? 140.0f : static_cast<float>(row.max));
    if (m.num == 2) farthestTop = std::max(farthestTop, m.z);
    EXPECT_EQ(m.value, m.isspecial ? 2 * row.value : row.value);
    specials += m.isspecial;
  }
  EXPECT_GT(farthestTop, 60.0f);
  EXPECT_GT(specials, 40);
  EXPECT_LT(specials, 130);
}

TEST(RunnerCourse, AnimalsWalkHomewardsAtOneOrTwoTimesTheirSpeed) {
  engine::Random::Seed(3);
  MOvement m = Animal(0, 100, 1);
  m.speed = 3;
  for (int i = 0; i < 600; ++i) {
    const float before = m.z;
    m.Step(kFrame);
    const float step = before - m.z;
    ASSERT_TRUE(std::abs(step - 3 * kFrame) < 1e-4f || std::abs(step - 6 * kFrame) < 1e-4f) << step;
  }
  m.caught = true;
  const float held = m.z;
  m.Step(kFrame);
  EXPECT_EQ(m.z, held);
}

}  // namespace
}  // namespace game::runner::test
