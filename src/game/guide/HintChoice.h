#pragma once
#include <vector>

namespace game {

class Block;

// What the idle hint hand (and the merge and move lessons) point at on the board.
struct HintChoice {
  enum class Kind { None, Merge, Send };
  Kind kind = Kind::None;
  Block* from = nullptr;
  Block* to = nullptr;  // the merge partner; none when sending to the planet

  // With `merge`, the first standing animal in board order for which a later slot holds a
  // standing animal of the same level; otherwise the first standing animal, to be sent.
  static HintChoice Choose(const std::vector<Block*>& slots, bool merge);
  // A slot whose saved record holds an animal standing on the board (not running).
  static bool Standing(const Block* b);
};

}  // namespace game
