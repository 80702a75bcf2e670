#pragma once
#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// Something drawn in a UI node's rect; a raycast target catches the pointer.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
};

}  // namespace engine
