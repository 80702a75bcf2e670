/*
 * Declares static ray queries over one shared collider list, which SphereCollider can reach as a
 * friend.
 */
#pragma once
#include <vector>

#include "engine/Camera.h"

namespace engine {

class SphereCollider;

struct RaycastHit {
  SphereCollider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0;
};

// Ray casts against the enabled sphere colliders.
class Physics {
 public:
  // Returns the nearest hit within maxDistance; hit is left untouched when the result is false.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e9f);
  static bool RaycastSphere(const Ray& ray, const SphereCollider& s, RaycastHit& hit);

 private:
  friend class SphereCollider;
  static std::vector<SphereCollider*>& Colliders();
};

}  // namespace engine
