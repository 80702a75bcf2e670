#pragma once
#include <string>

namespace game {

// The saved state of one slot of the board.
struct ModelBlock {
  int BlockId = 0;
  std::string BuildId;  // what the slot holds: "1" an animal or egg, "0" nothing, "-1" withdrawn
  int BuildLv = 0;
  int BuildState = 0;
};

}  // namespace game
