/*
 * Moves a runner over the planet in great-circle legs, either to random points clear of obstacles
 * or round one fixed circle in quarter turns. Start picks the birth point unless GetBornPointByPos
 * has already set one, then chooses the first leg. Update follows the leg by elapsed time and asks
 * for the next when it runs out. Begin, End, _total and _elapsed describe the current leg and must
 * change together. All points are local to the runner's parent, with the planet's centre as
 * origin, so obstacles must be given in that space too.
 */
#include "game/board/RandomTrackOnSphere.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/SphereCollider.h"
#include "engine/Time.h"

namespace game {

namespace {

// Attempts for one destination. The first 30 also insist on going roughly forward; later ones
// accept turning back, so a runner boxed in by obstacles can still leave.
constexpr int kFindOtherAttempts = 100;
constexpr int kAheadOnlyAttempts = 30;
// Draws are bounded so that a degenerate last direction can never hang a frame.
constexpr int kMaxDraws = 1000;
// Sideways offsets tried beside a tapped obstacle are 5.5, 11, 16.5 and 22 units. Each ray starts
// from five times the obstacle's offset, well outside the globe.
constexpr int kProbeCount = 4;
constexpr float kProbeStep = 5.5f;
constexpr float kProbeDistance = 5.0f;

}  // namespace

// Spherical interpolation of two points about the centre, magnitude interpolated linearly. What
// depends on the two ends alone is worked out once per leg (the same operations, so the same
// points); each frame then turns the start by its share of the angle.
void RandomTrackOnSphere::Leg::Reset(const glm::vec3& a, const glm::vec3& b) {
  from = a;
  to = b;
  la = glm::length(a);
  lb = glm::length(b);
  degenerate = la < 1e-6f || lb < 1e-6f;
  if (degenerate) return;
  ua = a / la;
  ub = b / lb;
  // Rounding can push the dot product just past 1, where acos gives NaN.
  const float d = std::clamp(glm::dot(ua, ub), -1.0f, 1.0f);
  theta = std::acos(d);
  // Leaves the axis unset for nearly equal directions; At tests the same limit and blends linearly
  // there, so the two limits must stay equal.
  if (theta < 1e-4f) return;
  axis = glm::cross(ua, ub);
  if (glm::dot(axis, axis) < 1e-10f) {
    // Opposite points: any great circle through both serves.
    axis = glm::cross(ua, std::abs(ua.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
  }
  axis = glm::normalize(axis);
}

// The cached leg is rebuilt when either end differs, so callers may pass new ends without
// resetting it. For ends 90 degrees apart, t = 0.5 turns the start direction by 45 degrees and
// gives it the mean of the two lengths.
glm::vec3 RandomTrackOnSphere::Leg::At(const glm::vec3& a, const glm::vec3& b, float t) {
  if (a != from || b != to || !ready) {
    Reset(a, b);
    ready = true;
  }
  if (degenerate) return a + (b - a) * t;
  const float mag = la + (lb - la) * t;
  if (theta < 1e-4f) return glm::normalize(ua + (ub - ua) * t) * mag;
  const glm::quat q = glm::angleAxis(theta * t, axis);
  return (q * ua) * mag;
}

namespace {

// Rotation whose +Z looks along `forward` with `up` as the up hint.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const glm::vec3 f = glm::normalize(forward);
  glm::vec3 r = glm::cross(up, f);
  // Looking straight along the up hint leaves no sideways axis, so world Y is tried next and then
  // a fixed X axis.
  if (glm::dot(r, r) < 1e-10f) r = glm::cross(glm::vec3(0, 1, 0), f);
  if (glm::dot(r, r) < 1e-10f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

}  // namespace

void RandomTrackOnSphere::Start() {
  // The configured speed is a tenth of the units covered per second. A value of 2 becomes 20, so a
  // quarter circle at radius 58, about 91 units, takes about 4.6 seconds. A speed set after Start
  // is not scaled.
  Speed *= 10;
  if (isAutoSelcetBornPoint) {
    InitData();
    SelectBeginPos();
  }
  if (IsRound) {
    GenerateCircle();
    FindOpposite();
  } else {
    FindOther();
  }
  started_ = true;
}

void RandomTrackOnSphere::Update() {
  if (!started_) return;
  _elapsed += engine::Time::deltaTime;
  engine::Node* n = node();
  // A leg of zero length is caught before the division. The next leg starts from where the runner
  // really stands, not from End, so it doesn't jump.
  if (_total <= 0 || _elapsed / _total > 1) {
    Begin = lastPos = n->localPosition;
    if (IsRound)
      FindOpposite();
    else
      FindOther();
    return;
  }
  const glm::vec3 pos = leg_.At(Begin, End, _elapsed / _total);
  n->localPosition = pos;
  const glm::vec3 step = pos - lastPos;
  // A tiny step has no usable direction, so the old facing is kept. The position itself serves as
  // the up hint because it points away from the centre.
  if (glm::dot(step, step) > 1e-12f) n->localRotation = LookRotation(step, pos);
  lastPos = pos;
}

void RandomTrackOnSphere::InitData() {
  _lerpPoints.assign(static_cast<size_t>(std::max(_lerpNum, 1)) + 1, glm::vec3(0.0f));
}

// Centres and radii are paired by index; the loops stop at the shorter list.
void RandomTrackOnSphere::SetObstacles(std::vector<glm::vec3> centres, std::vector<float> radii) {
  _obstacleP = std::move(centres);
  _obstacleR = std::move(radii);
  if (_lerpPoints.empty()) _lerpPoints.assign(static_cast<size_t>(std::max(_lerpNum, 1)) + 1, glm::vec3(0.0f));
}

engine::Node* RandomTrackOnSphere::Planet() const {
  engine::Node* n = node();
  return n ? n->parent() : nullptr;
}

engine::SphereCollider* RandomTrackOnSphere::PlanetCollider() const {
  // The search climbs from the parent, so the collider may sit on the planet above the runners'
  // space.
  for (engine::Node* n = Planet(); n; n = n->parent())
    if (auto* c = n->GetComponent<engine::SphereCollider>()) return c;
  return nullptr;
}

float RandomTrackOnSphere::Radius() {
  // Zero means not looked up yet. The result is kept, so a later change of the collider's radius
  // has no effect here.
  if (_radius == 0) {
    engine::SphereCollider* c = PlanetCollider();
    _radius = c ? c->radius : kObstacleSphereRadius;
  }
  return _radius;
}

bool RandomTrackOnSphere::SphereContainPoint(int i, const glm::vec3& p) const {
  const glm::vec3 d = p - _obstacleP[i];
  return glm::dot(d, d) <= _obstacleR[i] * _obstacleR[i];
}

bool RandomTrackOnSphere::InAnyObstacle(const glm::vec3& p) const {
  const int n = static_cast<int>(std::min(_obstacleP.size(), _obstacleR.size()));
  for (int i = 0; i < n; ++i)
    if (SphereContainPoint(i, p)) return true;
  return false;
}

bool RandomTrackOnSphere::TestIntersection(int i) const {
  for (const glm::vec3& p : _lerpPoints)
    if (SphereContainPoint(i, p)) return true;
  return false;
}

void RandomTrackOnSphere::CreateLerpPoint() {
  const int n = std::max(_lerpNum, 1);
  if (static_cast<int>(_lerpPoints.size()) != n + 1) _lerpPoints.assign(n + 1, glm::vec3(0.0f));
  _lerpPoints[0] = Begin;
  // Samples come from the same interpolation Update uses, so they lie on the path the runner will
  // take. With _lerpNum at 4 they fall at 0, 1/4, 1/2, 3/4 and 1.
  for (int i = 1; i < n; ++i) _lerpPoints[i] = leg_.At(Begin, End, static_cast<float>(i) / n);
  _lerpPoints[n] = End;
}

bool RandomTrackOnSphere::ShouldConsider() const {
  // Before the first leg there is no direction to keep, so any end passes. Later an end counts as
  // ahead when its chord is less than 90 degrees off the last one.
  if (_lastDir == glm::vec3(0.0f)) return true;
  return glm::dot(End - Begin, _lastDir) > 0;
}

glm::vec3 RandomTrackOnSphere::RandomSurfacePoint() {
  // An even draw of height and angle spreads points evenly over a sphere; drawing two angles would
  // crowd the poles.
  const float z = engine::Random::Range(-1.0f, 1.0f);
  const float phi = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  const float s = std::sqrt(std::max(0.0f, 1 - z * z));
  return glm::vec3(s * std::cos(phi), s * std::sin(phi), z) * Radius();
}

void RandomTrackOnSphere::PlaceAt(const glm::vec3& p) {
  Begin = p;
  // Set along with Begin so that the first step isn't measured from the old place.
  lastPos = p;
  if (engine::Node* n = node()) n->localPosition = p;
}

void RandomTrackOnSphere::SelectBeginPos() {
  glm::vec3 p = RandomSurfacePoint();
  // When the draws run out, the last point is used even if an obstacle covers it.
  for (int draw = 1; draw < kMaxDraws && InAnyObstacle(p); ++draw) p = RandomSurfacePoint();
  PlaceAt(p);
}

// Tries ends until one is clear along the whole sampled path. If all attempts fail, the last end
// drawn stands, so the runner still gets a leg.
void RandomTrackOnSphere::FindOther() {
  const bool hasObstacles = !_obstacleP.empty() && !_obstacleR.empty();
  for (int attempt = 1; attempt <= kFindOtherAttempts; ++attempt) {
    End = RandomSurfacePoint();
    if (attempt <= kAheadOnlyAttempts)
      for (int draw = 1; draw < kMaxDraws && !ShouldConsider(); ++draw) End = RandomSurfacePoint();
    if (InAnyObstacle(End)) continue;
    if (hasObstacles) {
      CreateLerpPoint();
      if (std::any_of(_lerpPoints.begin(), _lerpPoints.end(), [this](const glm::vec3& p) { return InAnyObstacle(p); }))
        continue;
    }
    break;
  }
  _lastDir = End - Begin;
  const float r = Radius();
  const float c = std::clamp(glm::dot(Begin, End) / (r * r), -1.0f, 1.0f);
  // Angle times radius gives the arc's length, and dividing by speed gives seconds.
  _total = std::acos(c) * r / Speed;
  _elapsed = 0;
}

void RandomTrackOnSphere::GenerateCircle() {
  End = -Begin;
  glm::vec3 v(engine::Random::Range(0.0f, 1.0f), engine::Random::Range(0.0f, 1.0f), engine::Random::Range(0.0f, 1.0f));
  // Solves for one component so that v is perpendicular to Begin, dividing by a component that
  // isn't zero. For Begin (3, 4, 0) and v (?, 0.5, 0.2), x becomes -2/3 and the dot product is -2
  // + 2 = 0.
  if (Begin.x != 0)
    v.x = -(v.y * Begin.y + v.z * Begin.z) / Begin.x;
  else if (Begin.y != 0)
    v.y = -(v.x * Begin.x + v.z * Begin.z) / Begin.y;
  else if (Begin.z != 0)
    v.z = -(v.x * Begin.x + v.y * Begin.y) / Begin.z;
  if (glm::dot(v, v) < 1e-10f) v = glm::cross(Begin, glm::vec3(0, 1, 0));
  if (glm::dot(v, v) < 1e-10f) v = glm::vec3(1, 0, 0);
  const glm::vec3 p = glm::normalize(v) * Radius();
  _trackPoints = {Begin, p, -Begin, -p};
  _roundIndex = 0;
}

void RandomTrackOnSphere::FindOpposite() {
  // GenerateCircle must have filled the four points and left the index at 0, so the first leg
  // heads for point 1, a quarter turn from Begin.
  _roundIndex = (_roundIndex + 1) % 4;
  End = _trackPoints[_roundIndex];
  _total = Radius() * 2 * std::numbers::pi_v<float> * 0.25f / Speed;
  _elapsed = 0;
}

// Places the runner under a screen point. If the tap misses the planet or no free spot is found,
// it returns with position and flag untouched, and Start will still choose a point by itself.
void RandomTrackOnSphere::GetBornPointByPos(glm::vec2 screen) {
  engine::Camera* cam = engine::Camera::Main();
  engine::SphereCollider* collider = PlanetCollider();
  engine::Node* space = Planet();
  if (!cam || !collider || !space || !collider->isActiveAndEnabled()) return;
  engine::RaycastHit hit;
  if (!engine::Physics::RaycastSphere(cam->ScreenPointToRay(screen), *collider, hit)) return;
  const glm::mat4 toWorld = space->WorldMatrix();
  const glm::mat4 toLocal = glm::inverse(toWorld);
  glm::vec3 p(toLocal * glm::vec4(hit.point, 1.0f));
  const int n = static_cast<int>(std::min(_obstacleP.size(), _obstacleR.size()));
  if (n > 0) {
    int inside = -1;
    for (int i = 0; i < n && inside < 0; ++i)
      if (SphereContainPoint(i, p)) inside = i;
    if (inside >= 0) {
      // Probe beside the obstacle, working about the planet's centre.
      const glm::vec3 centre(toWorld * glm::vec4(0, 0, 0, 1));
      const glm::vec3 offset = glm::mat3(toWorld) * _obstacleP[inside];
      const glm::vec3 r = glm::normalize((hit.point - centre) - offset);
      const glm::vec3 nrm = glm::normalize(offset);
      glm::vec3 t = glm::cross(glm::cross(nrm, r), r);
      t = glm::dot(t, t) > 1e-12f ? glm::normalize(t) : r;
      // When r is at right angles to nrm the product is exactly -nrm, which points into the planet
      // and not along it; r then gives the sideways direction.
      if (glm::length(t + nrm) < 0.1f || glm::length(t - nrm) < 0.1f) t = r;
      bool found = false;
      for (int i = 1; i <= kProbeCount && !found; ++i) {
        const glm::vec3 side = kProbeStep * static_cast<float>(i) * t;
        const glm::vec3 dir = side - offset;
        if (glm::dot(dir, dir) < 1e-12f) continue;
        engine::Ray probe{centre + kProbeDistance * offset + side, glm::normalize(dir)};
        engine::RaycastHit h;
        if (!engine::Physics::RaycastSphere(probe, *collider, h)) continue;
        p = glm::vec3(toLocal * glm::vec4(h.point, 1.0f));
        // Checks the tapped obstacle alone; the test against all of them follows once the point is
        // back on the sphere.
        found = !SphereContainPoint(inside, p);
      }
      if (!found) return;
    }
    p = glm::normalize(p) * Radius();
    if (InAnyObstacle(p)) return;
  }
  PlaceAt(p);
  // Stops Start from replacing this point with a random one.
  isAutoSelcetBornPoint = false;
}

void RandomTrackOnSphere::CollectObstacles(engine::Node* planet, std::vector<glm::vec3>& centres,
                                           std::vector<float>& radii) {
  centres.clear();
  radii.clear();
  if (!planet) return;
  std::vector<engine::SphereCollider*> colliders;
  planet->GetComponentsInChildren<engine::SphereCollider>(colliders, true);
  // Skips the first collider, the planet's own, which BuildPlanetModel puts on the root.
  for (size_t i = 1; i < colliders.size(); ++i) {
    engine::Node* o = colliders[i]->node();
    // Position and scale are read as local values below, which are in planet units for direct
    // children.
    if (o->parent() != planet) o->SetParent(planet, true);
    const glm::vec3 lp = o->localPosition;
    // Centres are pushed out to the common obstacle sphere; one at the very centre has no
    // direction and stays there.
    centres.push_back(glm::dot(lp, lp) > 1e-12f ? glm::normalize(lp) * kObstacleSphereRadius : lp);
    radii.push_back(o->localScale.x * 0.5f);
    o->SetActive(false);
  }
}

}  // namespace game
