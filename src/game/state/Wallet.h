#pragma once
#include <string>

#include "engine/Signal.h"
#include "game/state/BigNumber.h"

namespace game {

enum class Currency { Coins, Diamond, PathCoins };

// The player's purse: coins (with the lifetime income they add to), diamonds and path coins.
// Every change is applied, balanced, saved and then announced, whether or not a HUD listens.
class Wallet {
 public:
  // `symbol` "+" adds `amount`, anything else takes it away. An action's change: committed at
  // the end of the frame, with whatever else the action changed.
  static void Change(Currency currency, const std::string& symbol, const BigNumber& amount);
  // Coins the runners earn as time goes by: saved, and committed by the timed save.
  static void Earn(const BigNumber& amount);
  static BigNumber& Amount(Currency currency);

  // Raised after every change, with the currency that changed.
  static inline engine::Signal<Currency> changed;

 private:
  static void Apply(Currency currency, const std::string& symbol, const BigNumber& amount);
};

}  // namespace game
