/*
 * Play time and accepted taps both add to _btnElapsed, and its share of _btnCountdown goes to
 * FlashBloom as the glow's progress. Once FlashBloom::Canshake() holds, a tap drops a gift box and
 * starts over.
 */
#include "game/flow/hud/AnimalGlow.h"

#include <algorithm>

#include "game/board/BlocksManager.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/effects/FlashBloom.h"
#include "game/state/DataManager.h"
#include "game/state/PlayerProgress.h"

namespace game {

void AnimalGlow::ShowProgress(float progress) { FlashBloom::SetProgress(progress); }

void AnimalGlow::Tick(float dt) {
  _btnElapsed += dt;
  ShowProgress(std::clamp(_btnElapsed / _btnCountdown, 0.0f, 1.0f));
}

void AnimalGlow::Tap() {
  if (FlashBloom::Canshake()) {
    FlashBloom::SetShake();
    if (BlocksManager* board = BlocksManager::Instance())
      board->CreateGiftBox(DataManager::GetBuildBoxLv(0, PlayerProgress::Get().getMaxBuildLv), "box_normal");
    Reset();
    return;
  }
  if (!_getAnimalReady) return;
  _btnElapsed += _btnClickGain;
  ShowProgress(std::clamp(_btnElapsed / _btnCountdown, 0.0f, 1.0f));
  GateTaps();
}

void AnimalGlow::Reset() {
  ShowProgress(0);
  _btnElapsed = 0;
  GateTaps();
}

void AnimalGlow::GateTaps() {
  _getAnimalReady = false;
  // Stopping the pending wait first matters when Reset comes while the gate is shut: an older
  // ReadyAgain would otherwise reopen it early.
  hud_.StopRoutine(readyRoutine_);
  readyRoutine_ = hud_.StartRoutine(ReadyAgain());
}

engine::Routine AnimalGlow::ReadyAgain() {
  co_await engine::WaitSeconds{kTapGate};
  Resume();
}

}  // namespace game
