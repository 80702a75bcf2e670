#pragma once
#include <string>

#include "engine/Component.h"
#include "game/state/BigNumber.h"
#include "game/state/FieldMap.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// One diamond pack of the store: its diamonds, price and bonus badge; a press buys it.
class CarDiamondItemView : public engine::Component {
 public:
  engine::Image* Icon = nullptr;
  engine::Text* DiamondValueText = nullptr;
  engine::Text* PriceText = nullptr;
  engine::Text* BonusText = nullptr;
  engine::Node* Bonus = nullptr;
  engine::Node* Hot = nullptr;
  BigNumber diamondValue{0, 0};
  std::string price;
  bool isHot = false;
  double bonus = 0;

  // Fills the pack from its "GemInfo" row and shows it.
  void Init(const FieldMap& row, bool hot);
  void Refresh();
  // The product asked for, "960 Diamonds Pack" for 960.
  std::string Product() const;
  void BuyDiamond();
  // Asks the store for a product and notes the request; warns and returns false when the
  // store cannot take it. Shared by every window that sells something.
  static bool RequestPurchase(const std::string& product);
};

}  // namespace game
