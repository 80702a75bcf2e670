#pragma once
#include "engine/Signal.h"

namespace game {

// Moments of the main scene's start that the rooms above the flow (the mini-games) hook into.
struct MainSceneSignals {
  // The HUD started.
  static inline engine::Signal<> hudStarted;
  // The controller started its planet and runner slots, before the board loads.
  static inline engine::Signal<> gameStarted;
};

}  // namespace game
