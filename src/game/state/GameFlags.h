#pragma once

namespace game {

// Flags of the running game that every room reads: an ad on screen, boosts running, the main
// scene started.
struct GameFlags {
  static inline bool isAd = false;  // an ad covers the game: nothing else plays or pops up
  static inline bool isSpeedUp = false;
  static inline bool isIncomeUp = false;
  static inline bool GAMESTART = false;  // the main scene finished its start
  static inline bool isBack = false;     // the app is in the background
  static inline bool _bIntoChallenge = false;  // a mini-game was entered: the next offline check is skipped
};

}  // namespace game
