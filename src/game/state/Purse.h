#pragma once
#include "game/state/BigNumber.h"

namespace game {

// The amounts in the player's purse. `Wallet` is the way to change them (it saves and announces
// each change); the HUD and the reports read them here.
struct Purse {
  BigNumber coins;
  BigNumber incomeAll;  // every coin ever earned
  BigNumber pathCoins;
  BigNumber diamond;

  static Purse& Get() {
    static Purse purse;
    return purse;
  }
  // Back to the values before loading, as in a fresh process.
  void Reset() { *this = Purse{}; }
};

}  // namespace game
