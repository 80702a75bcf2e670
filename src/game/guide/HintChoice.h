#pragma once
#include <vector>

namespace game {

class Block;

// What the idle hint hand (and the merge and move lessons) point at on the board.
struct HintChoice {
  enum class Kind { None, Merge, Send, Sell };
  Kind kind = Kind::None;
  Block* from = nullptr;
  Block* to = nullptr;  // the merge partner; none when sending to the planet or selling

  // With `merge`, the first standing animal in board order for which a later slot holds a
  // standing animal of the same level; otherwise the first standing animal, to be sent. When
  // that finds nothing and the board is full (`boardFull`), the lowest standing animal, to be
  // sold: the player is stuck until a slot frees.
  static HintChoice Choose(const std::vector<Block*>& slots, bool merge, bool boardFull = false);
  // A slot whose saved record holds an animal standing on the board (not running).
  static bool Standing(const Block* b);
  // The first of two running animals of one level, in board order: neither can be picked up
  // until one is called back with a tap. None when no two runners share a level.
  static Block* RunningPair(const std::vector<Block*>& slots);
};

}  // namespace game
