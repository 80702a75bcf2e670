#pragma once

namespace engine {
class Node;
}

namespace game {

class CanvasManager;

// The three challenge buttons (runner, chicken, capture) with their level labels, and the
// curtain that closes the screen on the way into a mini-game. Hidden until the challenge lesson.
void BuildChallengeButtons(engine::Node* hudRoot, engine::Node* curtainRoot, CanvasManager& cm);

}  // namespace game
