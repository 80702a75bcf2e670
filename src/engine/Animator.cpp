/*
 * Keeps a state name, flags and triggers beside one timer, which Play and SetTrigger restart and
 * Update advances by the frame time scaled with speed.
 */
#include "engine/Animator.h"

#include "engine/Time.h"

namespace engine {

void Animator::Play(const std::string& state) {
  state_ = state;
  stateTime_ = 0;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  // A flag that was never set reads as false and is not added to the map.
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
  triggers_.insert(name);
  lastTrigger_ = name;
  stateTime_ = 0;
}

bool Animator::ConsumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }

void Animator::Update() { stateTime_ += Time::deltaTime * speed; }

}  // namespace engine
