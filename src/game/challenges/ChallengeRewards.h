#pragma once

namespace game {

// What the mini-games leave in the preference store for the main game, paid into the wallet
// when the main scene starts.
struct ChallengeRewards {
  // The capture game's coins ("key_captureCoin" with "key_captureUnit"), once.
  static void PayCaptureCoins();
  // The chicken game's ad multiplies its diamonds by at most this.
  static constexpr int kMostChickenRatio = 4;
  // After a won chicken game, its diamonds ("ChickenRewarddiamond") times the reward ratio, once;
  // a saved value that is not a positive number pays nothing.
  static void PayChickenWinnings();
};

}  // namespace game
