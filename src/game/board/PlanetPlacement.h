#pragma once
#include "engine/Component.h"

namespace game {

// Puts the planet in front of the main camera so that it fills the upper half of the screen,
// and fits the `planet` drop area of the UI over it.
class PlanetPlacement : public engine::Component {
 public:
  float widthShare = 0.72f;   // projected diameter over the screen width
  float centreNdcY = 0.3f;   // projected centre, -1 bottom .. 1 top
  float radius = 58.0f;

  void Start() override;
  // Moves the planet and the drop area; does nothing without a main camera.
  void Place();
};

}  // namespace game
