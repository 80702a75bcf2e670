#pragma once

namespace engine {
class Scene;
}

namespace game {

// The level-up window of the main scene (closed at start), on its own canvas above the HUD.
void BuildLevelUpView(engine::Scene& scene);

}  // namespace game
