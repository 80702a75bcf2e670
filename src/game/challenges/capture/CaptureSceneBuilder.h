#pragma once

namespace engine {
class Scene;
}

namespace game {

inline constexpr const char* kCaptureScene = "CaptureAnimal";

// The capture game's scene: the grid of pots, the animal, the start, won and lost screens.
void BuildCaptureScene(engine::Scene& scene);

}  // namespace game
