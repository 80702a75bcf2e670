#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

// Effects that belong to an object of any loaded scene and switch on with the interlude.
class InterludeEffect : public engine::Component {
 public:
  std::vector<engine::Node*> Effects;
};

}  // namespace game
