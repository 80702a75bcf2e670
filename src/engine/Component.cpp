/*
 * Turns changes of the enabled flag and of the node's activity into OnEnable and OnDisable, with
 * live_ making sure each change is acted on once, and hands routines and Start calls to the
 * engine.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Component::~Component() = default;

bool Component::isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy() && !destroyed_; }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before Awake, or under an inactive node, only the flag is stored.
  if (awoken_ && node_ && node_->activeInHierarchy()) SetActiveState(on);
}

void Component::SetActiveState(bool on) {
  if (destroyed_) return;
  if (on && !live_) {
    live_ = true;
    Engine::Instance().Track(this);
    OnEnable();
    // OnEnable may have disabled the component again, so live_ is checked once more before Start
    // is queued.
    if (!started_ && !startQueued_ && live_) {
      startQueued_ = true;
      Engine::Instance().QueueStart(this);
    }
  } else if (!on && live_) {
    live_ = false;
    Engine::Instance().Untrack(this);
    StopAllRoutines();
    OnDisable();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!isActiveAndEnabled()) {
    Log("StartRoutine on an inactive component of " + (node_ ? node_->name() : std::string("?")));
    return 0;
  }
  return Engine::Instance().AddRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Instance().StopRoutine(id); }

void Component::StopAllRoutines() { Engine::Instance().StopRoutines(this); }

}  // namespace engine
