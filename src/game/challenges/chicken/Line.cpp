#include "game/challenges/chicken/Line.h"

#include "game/challenges/chicken/LevelGenerator.h"

namespace game {

void Line::Breake() {
  if (generator) generator->BreakLine(index);
}

}  // namespace game
