/*
 * Passes a line's break on to the listeners of its signal.
 */
#include "game/challenges/chicken/Line.h"

namespace game {

void Line::Breake() { breaking.Emit(index); }

}  // namespace game
