/*
 * Spaces out taps on the free animal: a reset or an accepted tap closes the gate, and ReadyAgain
 * reopens it after kTapGate seconds.
 */
#include "game/flow/CanvasManager.h"
#include "game/presentation/effects/FlashBloom.h"

namespace game {

void CanvasManager::UpdateAnimalProgress(float progress) { FlashBloom::SetProgress(progress); }

void CanvasManager::ResetAnimalBtn() {
  UpdateAnimalProgress(0);
  _btnElapsed = 0;
  _getAnimalReady = false;
  // An older wait left running would open the gate too early.
  StopRoutine(readyRoutine_);
  readyRoutine_ = StartRoutine(ReadyAgain());
}

void CanvasManager::ResumeAnimalBtn() { _getAnimalReady = true; }

engine::Routine CanvasManager::ReadyAgain() {
  co_await engine::WaitSeconds{kTapGate};
  ResumeAnimalBtn();
}

}  // namespace game
