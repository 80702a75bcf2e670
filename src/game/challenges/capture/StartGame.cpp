/*
 * Passes a tap on to the controller, if one is set.
 */
#include "game/challenges/capture/StartGame.h"

#include "game/challenges/capture/GameController.h"

namespace game {

void StartGame::OnPointerClick(const engine::PointerEventData&) {
  if (controller) controller->StartGame();
}

}  // namespace game
