#pragma once
#include <functional>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Engine;

// The order UI is drawn in: scenes oldest first, their UI roots by canvas sorting order, then
// each tree in hierarchy order. Hit testing walks the same order backwards.
class UITree {
 public:
  static std::vector<Node*> Roots(Engine& engine);
  // Visits every active UI node in drawing order with its effective alpha; a node whose rect
  // clips its children hands the clip down.
  struct Visit {
    Node* node;
    float alpha;
    bool hasClip;
    Rect clip;
    bool blocksRaycasts;
    bool interactable;
    int sortingOrder;  // of the canvas at the root of this tree
  };
  static void Walk(Engine& engine, const std::function<void(const Visit&)>& fn);
};

}  // namespace engine
