#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Node;
class ParticleSystem;
}  // namespace engine

namespace game {

class LineMove;

// A sparkle that flies to a counter: when shown it plays its particles and heads for `target`
// (with its LineMove) so as to arrive in `duration`; a second later the counter and its icon
// pulse, and a second after that it hides and goes back to where it started.
class EffectAnimation : public engine::Component {
 public:
  engine::Node* target = nullptr;
  engine::ParticleSystem* ps = nullptr;
  float duration = 0.8f;
  float speed = 1;
  engine::Animator* counterAnimation = nullptr;  // plays "TextScale2"
  engine::Animator* iconAnimation = nullptr;     // plays "TextScale3"

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Pulse();
  LineMove* mover_ = nullptr;
};

}  // namespace game
