#pragma once

namespace engine {
class Node;
}

namespace game {

// The settings button on the top bar and its panel of switches (effects, music, vibration).
void BuildHudSettings(engine::Node* hudRoot);

}  // namespace game
