#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/Component.h"

namespace engine {

// Named states, flags and triggers kept on the node; the front end shows the current state
// procedurally (pulse, shake, fade) and game code reads it back.
class Animator : public Component {
 public:
  void Play(const std::string& state);
  const std::string& state() const { return state_; }
  // Seconds since the current state began.
  float stateTime() const { return stateTime_; }
  void SetBool(const std::string& name, bool v) { bools_[name] = v; }
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  // True once per SetTrigger: the first reader consumes it.
  bool ConsumeTrigger(const std::string& name);
  const std::string& lastTrigger() const { return lastTrigger_; }
  float speed = 1.0f;

  void Update() override;

 private:
  std::string state_;
  float stateTime_ = 0;
  std::map<std::string, bool, std::less<>> bools_;
  std::set<std::string, std::less<>> triggers_;
  std::string lastTrigger_;
};

}  // namespace engine
