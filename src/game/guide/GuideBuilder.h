#pragma once

namespace engine {
class Scene;
class Node;
}  // namespace engine

namespace game {

// The main scene's guide: the lesson mask, the pointing hand, the action steps' line and the
// character dialog box, with the lesson script. Returns the mask's node (the guide layer).
engine::Node* BuildGuide(engine::Scene& scene);

}  // namespace game
