/*
 * Keeps the instance pointer on the component that woke last; an older one being destroyed leaves
 * it set.
 */
#include "game/presentation/AudioManager.h"

namespace game {

AudioManager* AudioManager::instance = nullptr;

void AudioManager::Awake() { instance = this; }

void AudioManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace game
