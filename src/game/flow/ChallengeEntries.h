#pragma once
#include <functional>

namespace game {

// The three mini-games as the main screen's challenge buttons know them.
enum class ChallengeGame { Capture, Chicken, Runner };

// How the HUD enters each mini-game. The games stand above the flow, so they fill this table
// in when they register (RegisterChallenges); a button whose game has no entry yet says
// "Coming soon".
struct ChallengeEntries {
  using Enter = std::function<void()>;
  static void Set(ChallengeGame game, Enter enter);
  static bool Has(ChallengeGame game);
  // Runs the game's entry (it loads the game's scene); false when the game has none.
  static bool Run(ChallengeGame game);
};

}  // namespace game
