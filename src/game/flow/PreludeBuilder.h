#pragma once

namespace engine {
class Scene;
}

namespace game {

// The "Prelude" scene: a page of story text and the continue button "BtnContinue".
void BuildPrelude(engine::Scene& scene);

}  // namespace game
