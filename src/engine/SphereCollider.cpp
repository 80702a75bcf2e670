/*
 * Keeps the sphere listed among the physics colliders from OnEnable until OnDisable removes it.
 */
#include "engine/SphereCollider.h"

#include <algorithm>

#include "engine/Physics.h"

namespace engine {

void SphereCollider::OnEnable() { Physics::Colliders().push_back(this); }
void SphereCollider::OnDisable() { std::erase(Physics::Colliders(), this); }

}  // namespace engine
