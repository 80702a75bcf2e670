#pragma once

namespace engine {
class Scene;
}

namespace game {

class CanvasManager;
class CarGameManager;

// The mist screen of the main scene (its HUD bar, the info panel, the era panel, the rebirth
// pop-up), the evolution mask and the greeting box, wired to the HUD and the controller.
void BuildMistScreen(engine::Scene& scene, CanvasManager& hud, CarGameManager& gm);

}  // namespace game
