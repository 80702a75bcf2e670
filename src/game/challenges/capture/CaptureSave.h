#pragma once
#include "game/state/BigNumber.h"

namespace game {

// What the capture game reads and leaves in the saves: its level, the coins waiting for the main
// scene ("key_captureCoin" with "key_captureUnit"), and the player's highest animal and era.
// Damaged values read as the nearest sane one.
struct CaptureSave {
  static int Level();
  // Coins won here and not yet paid in the main scene.
  static BigNumber Pending();
  // A won game: the coins waiting become `coins` and the next level is set, committed at once so
  // that a kill before the main scene neither loses nor repeats the win.
  static void SaveWin(const BigNumber& coins, int nextLevel);
  static int MaxBuildLv();
  static int Era();
};

}  // namespace game
