/*
 * Runs a repeating distance check from enable to disable that switches the listed nodes on or off.
 * The target is looked up again on each pass, so one that appears later is picked up.
 */
#include "game/presentation/effects/Optimization.h"

#include <functional>
#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace game {

namespace {
// Depth first, a node before its children; null when no node in the subtree carries the tag.
engine::Node* Tagged(engine::Node* n, const std::string& tag) {
  if (n->tag == tag) return n;
  for (const auto& c : n->children())
    if (engine::Node* f = Tagged(c.get(), tag)) return f;
  return nullptr;
}
}  // namespace

engine::Node* Optimization::FindTarget() const {
  if (target) return target;
  for (engine::Scene* s : engine::Engine::Instance().scenes())
    if (engine::Node* f = Tagged(s->root(), "PlayerTarget")) return f;
  return nullptr;
}

void Optimization::OnEnable() { routine_ = StartRoutine(Repeat()); }

void Optimization::OnDisable() { StopRoutine(routine_); }

void Optimization::Apply() {
  engine::Node* t = FindTarget();
  // With no target the nodes keep the state they had.
  if (!t) return;
  const glm::vec3 at = t->WorldPosition();
  for (engine::Node* n : list) {
    if (!n) continue;
    // Strictly less: a node exactly at the radius is switched off.
    const bool near = glm::length(n->WorldPosition() - at) < radius;
    if (n->activeSelf() != near) n->SetActive(near);
  }
}

engine::Routine Optimization::Repeat() {
  for (;;) {
    Apply();
    co_await engine::WaitSeconds{0.5f};
  }
}

}  // namespace game
