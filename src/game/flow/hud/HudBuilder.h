#pragma once

namespace engine {
class Scene;
}

namespace game {

// Builds the main HUD on the portrait canvas: counters, level badge, buy button, side buttons,
// recycle bin, warnings, banners, effects and the windows the HUD opens; wires CanvasManager.
void BuildHud(engine::Scene& scene);

}  // namespace game
