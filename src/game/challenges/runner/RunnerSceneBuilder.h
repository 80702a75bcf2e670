#pragma once

namespace engine {
class Scene;
}

namespace game::runner {

// Builds the runner challenge's scene: the track in 3D, the rider, the animals' spawner, the
// camera, the start screen, the play panel, the result panel and the overlay.
void BuildRunnerScene(engine::Scene& scene);

}  // namespace game::runner
