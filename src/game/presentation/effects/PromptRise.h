#pragma once
#include "engine/Component.h"

namespace game {

// Floats a reward prompt up from where it was placed, easing out, and keeps its end under the
// top bar's counters and under the title of every window showing, also of one that opens while
// it floats (the dial's prize opens its congratulation window right after the prompt).
class PromptRise : public engine::Component {
 public:
  float rise = 120;
  float seconds = 3;
  float clearance = 8;

  void Update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace game
