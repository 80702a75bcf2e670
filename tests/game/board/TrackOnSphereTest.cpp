/*
 * Checks the path of a runner over a planet of radius 58: how obstacles are taken over, how legs
 * are chosen and sampled, and where a runner starts. A leg goes from Begin to End; FindOther picks
 * the end and CreateLerpPoint fills in the samples between. The start comes from a screen point
 * handed over before the first frame, or is chosen at random in that frame. Points are in planet
 * space, so a length of 58 means on the surface.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlanetTestEnv.h"
#include "engine/SphereCollider.h"
#include "game/board/PlanetLook.h"

namespace game::test {
namespace {

class TrackOnSphereTest : public PlanetTestEnv {
 protected:
  // The screen point where a planet-space point is seen.
  glm::vec2 ScreenOf(const glm::vec3& local) {
    // The fourth component of 1 makes the matrix apply the planet's position as well as its
    // rotation and scale.
    const glm::vec3 world(planet_->WorldMatrix() * glm::vec4(local, 1.0f));
    return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(world));
  }
};

// Positions and radii are taken into lists and the obstacle colliders are then switched off, so
// the tracks have to avoid obstacles by these lists.
TEST_F(TrackOnSphereTest, PlanetObstaclesAreProjectedToTheirSphereAndSwitchedOff) {
  MakePlanet(4);
  ASSERT_EQ(obstaclesP_.size(), 4u);
  ASSERT_EQ(obstaclesR_.size(), 4u);
  for (size_t i = 0; i < obstaclesP_.size(); ++i) {
    EXPECT_NEAR(glm::length(obstaclesP_[i]), 58.0f, 1e-3f);
    EXPECT_GT(obstaclesR_[i], 5.0f);
  }
  std::vector<engine::SphereCollider*> live;
  planet_->GetComponentsInChildren<engine::SphereCollider>(live, false);
  ASSERT_EQ(live.size(), 1u) << "only the planet's own collider stays";
  EXPECT_EQ(live[0]->node(), planet_);
}

TEST_F(TrackOnSphereTest, LegsWithAFixedSeedNeverCrossAnObstacle) {
  MakePlanet(4);
  engine::Node* runner = MakeRunner(1);
  Frames(1);
  auto* t = runner->GetComponent<RandomTrackOnSphere>();
  ASSERT_FALSE(t->InAnyObstacle(t->Begin));
  int fallbacks = 0;
  for (int leg = 0; leg < 400; ++leg) {
    // Chains the legs as a running animal does, each starting where the last one ended, without
    // waiting for frames to pass.
    t->Begin = t->End;
    t->FindOther();
    EXPECT_NEAR(glm::length(t->End), 58.0f, 1e-3f);
    t->CreateLerpPoint();
    bool crosses = t->InAnyObstacle(t->End);
    // Era 4 has four obstacles, as the test above asserts; the limit must match that number.
    for (int i = 0; i < 4; ++i) crosses = crosses || t->TestIntersection(i);
    fallbacks += crosses ? 1 : 0;
    // The angle between the two ends times the radius gives the length on the surface. Rounding
    // can push the quotient just past 1, where acos returns NaN, hence the clamp. At speed 20 a
    // quarter circle of about 91.1 units takes 4.56 s.
    const float arc = std::acos(std::clamp(glm::dot(t->Begin, t->End) / (58.0f * 58.0f), -1.0f, 1.0f)) * 58.0f;
    EXPECT_NEAR(t->_total, arc / 20.0f, 1e-3f);
    EXPECT_EQ(t->_lastDir, t->End - t->Begin);
  }
  // FindOther falls back to its last candidate when it finds no free leg, so a crossing is
  // possible in principle. The zero holds for the fixed seed, and a change in how random numbers
  // are drawn can alter it.
  EXPECT_EQ(fallbacks, 0);
}

TEST_F(TrackOnSphereTest, LegSamplesRunFromBeginToEnd) {
  MakePlanet(1);
  engine::Node* runner = MakeRunner(1);
  Frames(1);
  auto* t = runner->GetComponent<RandomTrackOnSphere>();
  t->CreateLerpPoint();
  // Twenty steps need 21 points, both ends included.
  ASSERT_EQ(t->_lerpPoints.size(), 21u);
  EXPECT_EQ(t->_lerpPoints.front(), t->Begin);
  EXPECT_EQ(t->_lerpPoints.back(), t->End);
  // Samples must follow the curve of the sphere: on a straight line the middle of a quarter leg
  // would lie only 41 from the centre.
  for (const glm::vec3& p : t->_lerpPoints) EXPECT_NEAR(glm::length(p), 58.0f, 1e-2f);
}

TEST_F(TrackOnSphereTest, NoAcceptableLegUsesTheLastCandidate) {
  MakePlanet(1);
  engine::Node* runner = MakeRunner(1);
  Frames(1);
  auto* t = runner->GetComponent<RandomTrackOnSphere>();
  // An obstacle covering the whole planet leaves no free leg.
  t->SetObstacles({glm::vec3(0.0f)}, {100.0f});
  // Each surface point is 58 from the centre and so inside the radius of 100. The search must
  // still finish and leave an end point on the surface.
  t->FindOther();
  EXPECT_NEAR(glm::length(t->End), 58.0f, 1e-3f);
  EXPECT_GT(t->_total, 0.0f);
}

TEST_F(TrackOnSphereTest, CircleModeRunsQuarterLegsRoundOneGreatCircle) {
  MakePlanet(1);
  engine::Node* runner = MakeRunner(1);
  auto* t = runner->GetComponent<RandomTrackOnSphere>();
  // Has to be set before the first frame, which lays out the four track points.
  t->IsRound = true;
  Frames(1);
  const auto& pts = t->_trackPoints;
  // Perpendicular neighbours and opposite pairs put the four points a quarter turn apart on one
  // circle round the centre.
  EXPECT_NEAR(glm::dot(pts[0], pts[1]), 0.0f, 1e-2f);
  EXPECT_EQ(pts[2], -pts[0]);
  EXPECT_EQ(pts[3], -pts[1]);
  EXPECT_EQ(t->End, pts[1]);
  EXPECT_NEAR(t->_total, 58.0f * 2 * 3.14159265f * 0.25f / 20.0f, 1e-3f);
  // The leg takes about 4.56 s, or 273 frames; three more carry the runner past its end, so the
  // next quarter point becomes the target.
  Frames(static_cast<int>(t->_total * 60) + 3);
  EXPECT_EQ(t->End, pts[2]);
}

TEST_F(TrackOnSphereTest, FingerOnThePlanetChoosesTheStartPoint) {
  MakePlanet(1);
  engine::Node* runner = MakeRunner(1);
  auto* t = runner->GetComponent<RandomTrackOnSphere>();
  // The planet's point straight in front of the camera, away from both obstacles.
  glm::vec3 target(glm::inverse(planet_->WorldMatrix()) * glm::vec4(planet_->WorldPosition() + glm::vec3(0, 0, 58), 1.0f));
  // A point inside an obstacle would be moved beside it, and the distance checks below would then
  // fail.
  ASSERT_FALSE(t->InAnyObstacle(target));
  // The point goes to the screen and back to the surface, which costs some precision, hence the
  // tolerance of 0.2.
  t->GetBornPointByPos(ScreenOf(target));
  EXPECT_FALSE(t->isAutoSelcetBornPoint);
  EXPECT_NEAR(glm::distance(t->Begin, target), 0.0f, 0.2f);
  EXPECT_EQ(runner->localPosition, t->Begin);
  Frames(1);
  EXPECT_NEAR(glm::distance(t->Begin, target), 0.0f, 0.2f) << "the start keeps the finger's point";
}

TEST_F(TrackOnSphereTest, FingerOnAnObstacleStartsBesideIt) {
  MakePlanet(1);
  // Turn the first obstacle towards the camera.
  const glm::vec3 obstacle = obstaclesP_[0];
  // Read from right to left: the inverse brings the obstacle's direction to the up axis, then the
  // other rotation turns up towards +z, where the camera is. This has to come before the screen
  // point is computed, which depends on the planet's rotation.
  planet_->localRotation = PlanetLook::UpTo(glm::vec3(0, 0, 1)) * glm::inverse(PlanetLook::UpTo(obstacle));
  engine::Node* runner = MakeRunner(1);
  auto* t = runner->GetComponent<RandomTrackOnSphere>();
  ASSERT_TRUE(t->SphereContainPoint(0, obstacle));
  t->GetBornPointByPos(ScreenOf(obstacle));
  Frames(1);
  EXPECT_FALSE(t->InAnyObstacle(t->Begin));
  EXPECT_NEAR(glm::length(t->Begin), 58.0f, 1e-2f);
  // The flag stays false because the start still comes from the finger, only shifted; true would
  // mean a random start.
  EXPECT_FALSE(t->isAutoSelcetBornPoint) << "a free point beside the obstacle exists";
  EXPECT_LT(glm::distance(t->Begin, obstacle), obstaclesR_[0] + 25.0f) << "beside it";
}

TEST_F(TrackOnSphereTest, FingerOffThePlanetLeavesARandomStart) {
  MakePlanet(1);
  engine::Node* runner = MakeRunner(1);
  auto* t = runner->GetComponent<RandomTrackOnSphere>();
  // A point near the corner of the screen misses the planet, so the flag stays true and the first
  // frame picks a free start on the surface.
  t->GetBornPointByPos({5, 5});
  EXPECT_TRUE(t->isAutoSelcetBornPoint);
  Frames(1);
  EXPECT_NEAR(glm::length(t->Begin), 58.0f, 1e-2f);
  EXPECT_FALSE(t->InAnyObstacle(t->Begin));
}

}  // namespace
}  // namespace game::test
