#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace game {

// The cross-promotion banner and the offer wall's card on the HUD (`hud`), their panels over the
// windows, and the game-state notice over everything.
void BuildPromo(engine::Scene& scene, engine::Node* hud);

}  // namespace game
