/*
 * Keeps the current board in a file-local pointer; a board that was already replaced cannot clear
 * its successor.
 */
#include "game/board/AnimalBoard.h"

namespace game {

namespace {
AnimalBoard* current = nullptr;
}

AnimalBoard* AnimalBoard::Instance() { return current; }

void AnimalBoard::BecomeCurrent() { current = this; }

void AnimalBoard::StopBeingCurrent() {
  if (current == this) current = nullptr;
}

}  // namespace game
