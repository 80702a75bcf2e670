#pragma once
#include "engine/Component.h"

namespace engine {
class Text;
}

namespace game {

// The store's discount panel: the offer's texts and the time it has left.
class GemShopView : public engine::Component {
 public:
  engine::Text* discountValue = nullptr;
  engine::Text* discountDiamondValue = nullptr;
  engine::Text* discountTimeValue = nullptr;
  engine::Text* primePrice = nullptr;
  engine::Text* discountPrice = nullptr;
  engine::Text* discountLeftTime = nullptr;
  float leftTime = 0;

  void InitDiscount();
  void Update() override;

 private:
  int shownSecond_ = -1;
};

}  // namespace game
