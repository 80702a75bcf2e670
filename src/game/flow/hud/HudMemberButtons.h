#pragma once

namespace engine {
class Node;
}

namespace game {

class CanvasManager;

// The HUD's buttons of the membership, the diamond store and the quests, with the quest markers.
void BuildMemberButtons(engine::Node* root, CanvasManager& cm);

}  // namespace game
