#pragma once
#include "engine/Component.h"

namespace game {

// Puts the planet in front of the main camera in the band between the HUD's top rows and the
// board, as large as that band allows with room for the runners on its rim, and fits the
// `planet` drop area of the UI over it. Follows the canvas when its height changes.
class PlanetPlacement : public engine::Component {
 public:
  float maxWidthShare = 0.6f;   // largest projected diameter over the width: clear of the side buttons
  float topReserve = 270.0f;    // canvas units kept for the HUD from the top edge
  float bottomReserve = 535.0f; // and for the mist bar, the board and the bottom bar from the bottom edge
  float rimMargin = 45.0f;      // runners stand this far out over the rim
  float radius = 58.0f;

  void Start() override;
  void Update() override;
  // Moves the planet and the drop area; does nothing without a main camera.
  void Place();

 private:
  float placedFor_ = 0;  // the canvas height of the last placement
};

}  // namespace game
