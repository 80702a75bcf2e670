#pragma once

namespace engine {
class Scene;
}

namespace game {

// Adds the board and the planet to the main scene and registers their prefabs
// ("Prefabs/UIBlock", "Prefabs/UIBlock_Lock", "Prefabs/CommonAnimal", "Prefabs/Planets/…").
void BuildBoard(engine::Scene& scene);

}  // namespace game
