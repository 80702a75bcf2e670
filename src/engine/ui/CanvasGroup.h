#pragma once
#include "engine/Component.h"

namespace engine {

// Fades a whole subtree and can take it out of hit testing.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
