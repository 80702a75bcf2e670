#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game::runner {

class Gamemanager;

// Lays the track: `noofpf` pieces beyond the run's distance in 55-unit steps from its own
// place, each of a random look, and more when the distance grows (the start screen's set-up and
// its upgrades come after this starts). Only the pieces the camera can see are drawn.
class platforminstantiate : public engine::Component {
 public:
  // Drawn from this far ahead of the rider (homewards, where the camera looks) to just behind
  // the camera.
  static constexpr float kDrawAhead = 200.0f;
  static constexpr float kDrawBehind = 20.0f;

  Gamemanager* gm = nullptr;
  int noofpf = 3;

  void Start() override;
  void LateUpdate() override;

 private:
  void Lay();
  std::vector<engine::Node*> pieces_;
};

}  // namespace game::runner
