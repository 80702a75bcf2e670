/*
 * Finds a scene's managers by searching the loaded scenes from the last one back, and stores each
 * result in the asking object's own slot, so later calls skip the search.
 */
#include "game/flow/AppInterfaceHelper.h"

#include "engine/Engine.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/presentation/SoundManager.h"

namespace game {

namespace {
// The single object of that type in the loaded scenes, topmost scene first.
template <class T>
T* FindSingle() {
  const auto scenes = engine::Engine::Instance().scenes();
  for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
    if (T* t = (*it)->root()->GetComponentInChildren<T>(true)) return t;
  return nullptr;
}

template <class T>
T* Cached(T*& slot) {
  // A miss leaves the slot null, so a call made before the manager exists does no harm: the next
  // call searches again.
  if (!slot) slot = FindSingle<T>();
  return slot;
}
}  // namespace

BlocksManager* AppInterfaceHelper::blocksManager() { return Cached(blocksManager_); }
CanvasManager* AppInterfaceHelper::canvasManager() { return Cached(canvasManager_); }
SoundManager* AppInterfaceHelper::soundManager() { return Cached(soundManager_); }

}  // namespace game
