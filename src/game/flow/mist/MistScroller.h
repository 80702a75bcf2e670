#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Node;
class ScrollList;
}  // namespace engine

namespace game {

class MistItem;

// The list of the current era's mists; fills itself each time it is shown.
class MistScroller : public engine::Component {
 public:
  engine::ScrollList* list = nullptr;
  // Builds one empty cell under the list's content.
  std::function<MistItem*(engine::Node* content)> makeCell;

  void OnEnable() override;
  // The mist ids of the current era, in chain order.
  static std::vector<int> EraMistIds();
  const std::vector<MistItem*>& cells() const { return cells_; }

 private:
  std::vector<MistItem*> cells_;
};

}  // namespace game
