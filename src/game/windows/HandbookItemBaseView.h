#pragma once
#include "engine/Component.h"

namespace game {

class IllustratedHandbookItemView;

// One cell of the handbook's list: the left and the right entry layouts, one of them used.
class HandbookItemBaseView : public engine::Component {
 public:
  IllustratedHandbookItemView* LeftItem = nullptr;
  IllustratedHandbookItemView* RightItem = nullptr;
  int animalLevel = 0;

  static constexpr float kHeight = 300;
  static engine::Node* Build(engine::Node* content);
  // Shows level `item` in this cell.
  void UpdateContent(int item);
};

}  // namespace game
