#pragma once
#include <string>

namespace game {

enum class NpcType { None = 0, Man = 1, Woman = 2, Doctor = 3 };
enum class NpcAction { Idle = 0, Salute = 1, Speak = 2, Upset = 3 };

// One line of a guide or story dialog, set on the scene object that plays it.
struct DialogConfig {
  std::string DialogTag;  // text key
  game::NpcType NpcType = game::NpcType::None;
  game::NpcAction NpcAction = game::NpcAction::Idle;
};

}  // namespace game
