#pragma once

namespace engine {
class Scene;
}

namespace game {

// The "Interlude" scene, loaded over the main scene between two eras.
void BuildInterlude(engine::Scene& scene);

}  // namespace game
