/*
 * Keeps the pointer to the current controller; stepping down clears it only for the object that
 * still holds it, so an older controller can't unset its successor.
 */
#include "game/board/MainGame.h"

namespace game {

namespace {
MainGame* current = nullptr;
}

MainGame* MainGame::Instance() { return current; }

void MainGame::BecomeCurrent() { current = this; }

void MainGame::StopBeingCurrent() {
  if (current == this) current = nullptr;
}

}  // namespace game
