#pragma once
#include "engine/Component.h"
#include "engine/Signal.h"

namespace game {

// One line of blobs of a ring; its blobs and obstacles are sectors of the tower's layout.
class Line : public engine::Component {
 public:
  int index = -1;  // in the layout's lines
  // Raised by Breake with `index`; the generator that built the line connects to it.
  engine::Signal<int> breaking;

  // Every blob of the line stops counting and falls away; the line goes 2 seconds later.
  void Breake();
};

}  // namespace game
