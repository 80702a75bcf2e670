#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"
#include "game/state/BigNumber.h"
#include "game/state/ModelBuff.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// One level of a permanent upgrade line in the shop, bought with path coins.
class OtherItemView : public engine::Component {
 public:
  engine::Text* pathNameText = nullptr;
  engine::Text* descriptionText = nullptr;
  engine::Text* priceText = nullptr;
  engine::Image* priceImg = nullptr;
  engine::Image* iconImg = nullptr;
  engine::Node* lockImg = nullptr;
  engine::Node* hadImg = nullptr;
  engine::Node* grayImg = nullptr;
  engine::Button* buyBtn = nullptr;
  BigNumber priceBigNumber;
  float buffValue = 0;
  ModelBuff buffModel;
  // Given by the shop that lists the row: its upgrade icons and what a purchase closes.
  const std::map<std::string, std::string>* icons = nullptr;
  std::function<void()> bought;

  static engine::Node* Build(engine::Node* content);
  static constexpr float kWidth = 600;
  static constexpr float kHeight = 150;

  void InitModelData(const void* model);
  void BuyBtnCallBack();
};

}  // namespace game
