#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Node;
class ParticleSystem;
}  // namespace engine

namespace game {

// A sparkle that flies to a counter: when shown it plays its particles and heads for `target`
// so as to arrive in `duration`; a second later the counter and its icon pulse, and a second
// after that it hides and goes back to where it started.
class EffectAnimation : public engine::Component {
 public:
  engine::Node* target = nullptr;
  engine::ParticleSystem* ps = nullptr;
  bool flag = false;  // moving
  float duration = 0.8f;
  float speed = 1;
  engine::Animator* counterAnimation = nullptr;  // plays "TextScale2"
  engine::Animator* iconAnimation = nullptr;     // plays "TextScale3"

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine Pulse();
};

}  // namespace game
