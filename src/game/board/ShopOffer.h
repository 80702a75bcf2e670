#pragma once
#include "game/state/BigNumber.h"

namespace game {

// How the shop sells one animal level now, for the shop's row and for tests without a scene:
// levels not reached yet and levels far beyond the coin limit are locked behind a player level,
// the two above the limit cost diamonds, the rest coins (or nothing for an ad, when the free
// offer stands on that level).
struct ShopOffer {
  // The row's price kinds, in the numbering of the price pictures.
  enum class Kind { Diamonds = 0, Coins = 1, FreeForAd = 2, Locked = 3 };

  Kind kind = Kind::Locked;
  BigNumber price;        // diamonds for Diamonds; coins for Coins and FreeForAd (its coin price)
  int unlockLevel = 0;    // the player level a locked row names ("UnlockNeedLv")
  bool reached = false;   // made at least once: the row shows its animal, not "???????"
  bool nextEra = false;   // beyond the current era's merge limit: the row names the next era
  bool buyable = false;   // the button takes a press now (coins: the purse holds the price)

  // The purchase's pay type: 0 coins, 1 diamonds, 2 free for an ad.
  int PayType() const;

  static ShopOffer Of(int level);
};

}  // namespace game
