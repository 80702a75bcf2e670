#pragma once

namespace engine {
class Scene;
}

namespace game {

// The chicken game's scene.
inline constexpr const char* kChickenScene = "Level 0";

// Registers "Level 0" with the engine.
void RegisterChickenScene();
// Builds it: the tower's world, the animal with its camera, and the HUD.
void BuildChickenScene(engine::Scene& scene);

}  // namespace game
