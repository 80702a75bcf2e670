/*
 * Waits five seconds, then decides whether to show the offline window: it opens at once if no
 * other window is up, otherwise openoffline is set. A return from the challenge uses up its flag
 * and ends the check before any time away is asked for.
 */
#include "engine/Routine.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/GameFlags.h"
#include "game/state/OfflineEarnings.h"
#include "game/state/SessionCounters.h"
#include "game/windows/CarOfflineWindowView.h"
#include "game/windows/WindowRegistry.h"

namespace game {

namespace {
constexpr float kOfflineCheckDelay = 5;
}

void CanvasManager::ShowOffLineWindow() { StartRoutine(ShowOffline()); }

engine::Routine CanvasManager::ShowOffline() {
  co_await engine::WaitSeconds{kOfflineCheckDelay};
  // Back from the runner challenge: that time away was spent playing.
  if (GameFlags::_bIntoChallenge) {
    GameFlags::_bIntoChallenge = false;
    co_return;
  }
  if (!OfflineEarnings::GetOffLineTime(SessionCounters::Get().curOnLineTime)) co_return;
  WindowRegistry* windows = WindowRegistry::Instance();
  if (!WindowFlags::isUIOpen && windows) windows->Open(CarOfflineWindowView::kName);
  else openoffline = true;
}

}  // namespace game
