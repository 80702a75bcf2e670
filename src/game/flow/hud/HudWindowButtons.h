#pragma once

namespace engine {
class Node;
}

namespace game {

// The HUD's buttons for the profile, the ranking, the more-games layer and the exchange.
void BuildHudWindowButtons(engine::Node* hudRoot);

}  // namespace game
