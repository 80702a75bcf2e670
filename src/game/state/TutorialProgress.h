#pragma once
#include <string>

#include "engine/Signal.h"
#include "game/state/TutorialStep.h"

namespace game {

// The tutorial's saved progress ("NewPlayer", "NewPlayerStep0".."NewPlayerStep5" and the extra
// lessons' keys) and the actions the board and the HUD report to it.
class TutorialProgress {
 public:
  // An animal was bought, merged or sent to the planet by the player.
  static inline engine::Signal<TutorialType> acted;
  static void Report(TutorialType type) { acted.Emit(type); }

  static bool Done(const std::string& key);
  // Sets the key and commits the preference store at once, so that a kill right after the
  // action keeps it (and the coins paid with it, which wait in the same commit).
  static void Mark(const std::string& key);

  // The main tutorial is over: "NewPlayer" or its last step is set.
  static bool Finished();
  // A save played before the tutorial existed: no starting gift noted, yet animals were bought
  // or merged. Such a player has learnt the game without it.
  static bool PlayedWithoutTutorial();
  // An animal was ever bought with coins (the free first animal does not count).
  static bool AnimalBought();
  // Marks the main tutorial over without paying the gift.
  static void MarkFinished();
};

}  // namespace game
