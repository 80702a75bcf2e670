#pragma once
#include <vector>

#include "game/state/DialogConfig.h"

namespace engine {
class Node;
}

namespace game {

// What the interlude plays when an era ends: the effects it switches on and the story lines.
struct DisplayConfig {
  int Era = 0;
  std::vector<engine::Node*> Effects;
  std::vector<DialogConfig> DialogConfigs;
};

}  // namespace game
