#pragma once
#include "engine/Signal.h"
#include "game/state/DialogConfig.h"

namespace game {

// Lines for the guide character from parts below the guide (the windows): `say` shows a short
// comment that closes by itself after the given seconds; `hush` closes it (a window closing).
struct GuideLines {
  static inline engine::Signal<const DialogConfig&, float> say;
  static inline engine::Signal<> hush;
};

}  // namespace game
