#pragma once
#include "engine/Component.h"

namespace engine {

// A UI root; higher sorting orders draw above lower ones and catch the pointer first.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
};

}  // namespace engine
