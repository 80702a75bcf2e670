#pragma once
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Node;
class SphereCollider;
}  // namespace engine

namespace game {

// Moves a runner over the planet's surface on random great-circle legs (or round a circle),
// keeping clear of the obstacle spots. All points are in the planet's local space.
class RandomTrackOnSphere : public engine::Component {
 public:
  glm::vec3 Begin{0.0f};
  glm::vec3 End{0.0f};
  float _elapsed = 0;
  float _total = 0;
  glm::vec3 lastPos{0.0f};
  float _radius = 0;  // 0 until first read, then the planet collider's radius
  std::vector<glm::vec3> _obstacleP;
  std::vector<float> _obstacleR;
  float Speed = 2;  // x10 when the runner starts
  glm::vec3 _lastDir{0.0f};
  int _lerpNum = 20;
  std::vector<glm::vec3> _lerpPoints;
  std::array<glm::vec3, 4> _trackPoints{};
  bool IsRound = false;
  int _roundIndex = 0;
  bool isAutoSelcetBornPoint = true;

  // Obstacle centres lie on a sphere of this radius.
  static constexpr float kObstacleSphereRadius = 58.0f;

  void Start() override;
  void Update() override;

  // Allocates the leg samples.
  void InitData();
  // The planet's obstacles the track keeps clear of; given by whoever sends the runner out.
  void SetObstacles(std::vector<glm::vec3> centres, std::vector<float> radii);
  // Start point under the finger. `screen` is in canvas pixels with the origin bottom left
  // (engine::Camera::ScreenPointToRay); a miss leaves the random start point to Start.
  void GetBornPointByPos(glm::vec2 screen);

  void SelectBeginPos();
  void GenerateCircle();
  void FindOpposite();
  void FindOther();
  bool ShouldConsider() const;
  bool SphereContainPoint(int i, const glm::vec3& p) const;
  void CreateLerpPoint();
  bool TestIntersection(int i) const;
  bool InAnyObstacle(const glm::vec3& p) const;
  float Radius();

  // The space the runner's points live in (its parent, the planet's `Sphere`), and the planet's
  // own collider: the first one up the parent chain.
  engine::Node* Planet() const;
  engine::SphereCollider* PlanetCollider() const;

  // Every sphere collider below `planet` except the first (the planet's own) is an obstacle:
  // re-parented to the planet, centre = local position normalised x 58, radius = half its local
  // x scale, then deactivated.
  static void CollectObstacles(engine::Node* planet, std::vector<glm::vec3>& centres, std::vector<float>& radii);

 private:
  // Slerp from one end of a leg to the other, with what the ends alone decide kept.
  struct Leg {
    glm::vec3 from{0.0f}, to{0.0f}, ua{0.0f}, ub{0.0f}, axis{0.0f};
    float la = 0, lb = 0, theta = 0;
    bool degenerate = true, ready = false;
    void Reset(const glm::vec3& a, const glm::vec3& b);
    glm::vec3 At(const glm::vec3& a, const glm::vec3& b, float t);
  };
  Leg leg_;
  void PlaceAt(const glm::vec3& p);
  glm::vec3 RandomSurfacePoint();
  bool started_ = false;
};

}  // namespace game
