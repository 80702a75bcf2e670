/*
 * Forwards presses and releases on the screen to the blade controller; without one, both do
 * nothing.
 */
#include "game/challenges/chicken/ScreenPress.h"

#include "game/challenges/chicken/BladeController.h"

namespace game {

void ScreenPress::OnPointerDown(const engine::PointerEventData&) {
  if (controller) controller->BladeDown();
}

void ScreenPress::OnPointerUp(const engine::PointerEventData&) {
  if (controller) controller->BladeUp();
}

}  // namespace game
