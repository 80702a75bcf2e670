#pragma once
#include "engine/Component.h"

namespace game {

class LevelGenerator;

// One line of blobs of a ring; its blobs and obstacles are sectors of the tower's layout.
class Line : public engine::Component {
 public:
  int index = -1;  // in the layout's lines
  LevelGenerator* generator = nullptr;

  // Every blob of the line stops counting and falls away; the line goes 2 seconds later.
  void Breake();
};

}  // namespace game
