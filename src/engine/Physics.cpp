/*
 * Finds the nearest sphere along a ray by solving a quadratic for each registered collider.
 * Distances are in world units only when the ray direction has unit length, which the solver
 * assumes.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/SphereCollider.h"

namespace engine {

std::vector<SphereCollider*>& Physics::Colliders() {
  static std::vector<SphereCollider*> c;
  return c;
}

bool Physics::RaycastSphere(const Ray& ray, const SphereCollider& s, RaycastHit& hit) {
  const glm::mat4 m = s.node()->WorldMatrix();
  const glm::vec3 c(m * glm::vec4(s.center, 1.0f));
  // The longest axis sets the radius: scale (1, 2, 1) doubles it, so the shape stays a sphere.
  const float scale = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
  const float r = s.radius * scale;
  const glm::vec3 oc = ray.origin - c;
  const float b = glm::dot(oc, ray.direction);
  const float disc = b * b - (glm::dot(oc, oc) - r * r);
  if (disc < 0) return false;
  const float sq = std::sqrt(disc);
  // The near root comes first. Centre 5 ahead, radius 1: b = -5, disc = 1, t = 4. From inside, the
  // near root is negative and the exit point is used.
  float t = -b - sq;
  if (t < 0) t = -b + sq;
  if (t < 0) return false;
  hit.collider = const_cast<SphereCollider*>(&s);
  hit.distance = t;
  hit.point = ray.origin + ray.direction * t;
  hit.normal = glm::normalize(hit.point - c);
  return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  bool any = false;
  for (SphereCollider* s : Colliders()) {
    RaycastHit h;
    if (RaycastSphere(ray, *s, h) && h.distance <= maxDistance && (!any || h.distance < hit.distance)) {
      hit = h;
      any = true;
    }
  }
  return any;
}

}  // namespace engine
