#pragma once
#include <span>

namespace game {

// One ring the tower is stacked from (the generator's `blocks`): the kind of each of its twelve
// sectors, the same on each of its lines, and how far the pattern turns from its top line to its
// bottom line (`LineSpacing`'s start and finish).
struct RingTemplate {
  // 'o' an ordinary blob (`Blop`), 'X' an obstacle (`UniversalBlop` Obstacle), '.' nothing
  // (a `UniversalBlop` Road, which removes itself).
  const char* pattern;
  float start = 0;
  float finish = 0;

  // The rings every tower is built from.
  static std::span<const RingTemplate> All();
};

}  // namespace game
