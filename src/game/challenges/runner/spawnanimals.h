#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game::runner {

class Gamemanager;

// Lays the animals on the track when the run starts, walks them every frame and shows them:
// on the track, or riding beside the rider once caught. Only the animals the camera can see
// are drawn.
class spawnanimals : public engine::Component {
 public:
  static constexpr float kDrawAhead = 170.0f;  // homewards of the rider, where the camera looks
  static constexpr float kDrawBehind = 16.0f;  // the camera's own distance behind the rider
  static constexpr float kIconSize = 2.6f;

  Gamemanager* gm = nullptr;
  int noofanimals = 0;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  std::vector<engine::Node*> nodes_;
};

}  // namespace game::runner
