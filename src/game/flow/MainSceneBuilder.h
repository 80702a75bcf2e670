#pragma once

namespace engine {
class Scene;
}

namespace game {

// The "mainScene": the cameras, the controller, then the HUD, the board, the planet and the
// level-up window from their own builders, and the controller's own overlay (hint hand,
// bubble effects, runner-slot markers).
void BuildMainScene(engine::Scene& scene);

}  // namespace game
