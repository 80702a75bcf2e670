#pragma once

namespace game {

// The flags every part of the main scene reads to know whether a window holds the screen.
struct WindowFlags {
  // A window (or the level-up view) is over the board: the board takes no touches.
  static inline bool isUILayer = false;
  // A window is open: the automatic pop-ups and the level-up queue wait.
  static inline bool isUIOpen = false;
  // A floating prompt is showing.
  static inline bool isPopUp = false;
  // The dial's own layer is up.
  static inline bool isOtherLayerOpen = false;
  // Set while the automatic pop-ups open a window: one the player did not ask for, after
  // which no interstitial may follow.
  static inline bool openingUnasked = false;

  static void Reset() { isUILayer = isUIOpen = isPopUp = isOtherLayerOpen = openingUnasked = false; }
};

}  // namespace game
