#pragma once

namespace engine {
class Scene;
}

namespace game {

// The "Prelude" scene: the three act pictures, the line box and the skip button.
void BuildPrelude(engine::Scene& scene);

}  // namespace game
