/*
 * Spins the planet by world-space rotations, either from drag movement or from a slow idle turn. A
 * drag sets _running, which holds the idle turn back, and resets _elapsed, so idling resumes only
 * when more than a second has passed since the last movement. The enabled instance registers
 * itself for Current.
 */
#include "game/board/SphereRotator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

namespace {
glm::quat WorldRotationOf(const engine::Node* n) {
  glm::quat q(1, 0, 0, 0);
  // Each ancestor multiplies from the left, so the root's rotation is applied last.
  for (const engine::Node* p = n; p; p = p->parent()) q = p->localRotation * q;
  return q;
}
// A handle, so that a planet torn down without OnDisable never leaves it dangling.
engine::Handle<SphereRotator> gCurrent;
}  // namespace

SphereRotator* SphereRotator::Current() { return gCurrent.get(); }

void SphereRotator::OnEnable() { gCurrent = this; }

void SphereRotator::OnDisable() {
  // If another rotator was enabled in the meantime, its registration must survive this one being
  // disabled.
  if (gCurrent.get() == this) gCurrent = engine::Handle<SphereRotator>();
}

void SphereRotator::Start() {
  _elapsed = 0;
  if (pre) StartRoutine(RevealParts());
}

engine::Routine SphereRotator::RevealParts() {
  co_await engine::WaitSeconds{1.0f};
  // Each pass looks again for the first inactive child, so children added or shown meanwhile are
  // handled. The routine ends when none is left.
  while (pre) {
    engine::Node* next = nullptr;
    for (auto& ch : pre->children())
      if (!ch->activeSelf()) {
        next = ch.get();
        break;
      }
    if (!next) co_return;
    next->SetActive(true);
    if (auto* animator = next->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    co_await engine::WaitSeconds{0.2f};
  }
}

void SphereRotator::RotateWorld(const glm::quat& q) {
  engine::Node* n = node();
  const glm::quat parent = n->parent() ? WorldRotationOf(n->parent()) : glm::quat(1, 0, 0, 0);
  // world' = q * world, so local' = parent^-1 * q * parent * local.
  n->localRotation = glm::normalize(glm::inverse(parent) * q * parent * n->localRotation);
}

void SphereRotator::Update() {
  _elapsed += engine::Time::deltaTime;
  if (_running || _elapsed <= 1.0f) return;
  RotateWorld(glm::angleAxis(glm::radians(kIdleDegreesPerSecond * engine::Time::deltaTime), glm::vec3(0, 1, 0)));
}

void SphereRotator::BeginDrag(glm::vec2 pointer) {
  if (statisticsPanel && statisticsPanel->activeInHierarchy()) return;
  _running = true;
  // Drag checks this flag, so a gesture refused here because the panel was open cannot turn the
  // planet later on.
  dragStarted_ = true;
  _lastPosition = glm::vec3(pointer, 0);
  _elapsed = 0;
}

void SphereRotator::Drag(glm::vec2 pointer) {
  if (!dragStarted_) return;
  if (statisticsPanel && statisticsPanel->activeInHierarchy()) return;
  const glm::vec3 now(pointer, 0);
  const glm::vec3 delta = now - _lastPosition;
  _lastPosition = now;
  // Horizontal movement turns about Y and vertical movement about X: 10 units to the right give -3
  // degrees about Y.
  const glm::vec3 euler = glm::vec3(delta.y, -delta.x, 0) * kDragDegreesPerUnit;
  RotateWorld(glm::quat(glm::radians(euler)));
  _elapsed = 0;
}

void SphereRotator::EndDrag() {
  _running = false;
  dragStarted_ = false;
}

}  // namespace game
