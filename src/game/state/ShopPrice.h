#pragma once
#include "game/state/BigNumber.h"
#include "game/state/FieldMap.h"

namespace game {

// The coin price of an animal level's next purchase from its "Build" row: "Price" for the first
// one, then "Price" x "PriceX"^buyNum x (1 - discount), at "PriceUnit".
class ShopPrice {
 public:
  // Sane whatever was saved: a negative count reads as 0, a discount outside [0, 1) as none, and a
  // count large enough to overflow a double still gives a finite price at a higher unit.
  static BigNumber CoinPrice(const FieldMap& row, int buyNum, float discount);
};

}  // namespace game
