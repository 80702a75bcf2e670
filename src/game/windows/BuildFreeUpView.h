#pragma once
#include <string>

#include "engine/Signal.h"
#include "game/ads/RewardedAdListener.h"
#include "game/state/BigNumber.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct ModelBuild;

// The free-upgrade offer on a coin purchase in the shop: for 5 diamonds or a rewarded ad the
// purchase delivers an animal some levels higher at the same coin price; closing it makes the
// ordinary purchase. Always ends in exactly one purchase.
class BuildFreeUpView : public HudWindow {
 public:
  engine::Text* curText = nullptr;
  engine::Text* nextText = nullptr;
  engine::Text* priceText = nullptr;  // the coin price the purchase costs either way
  int buildLv = 1;
  int upLv = 0;
  int buyNum = 0;
  int payType = 0;
  BigNumber priceBigNumber{0, 1};
  BigNumber priceDiamond{5, 0};
  engine::Button* buyBtn = nullptr;
  engine::Image* cur = nullptr;
  engine::Image* next = nullptr;
  std::string place = "BuildFreeUp";
  bool isGet = false;

  // What the shop under it hears: `upgraded` once the higher level was bought (the shop
  // closes), `bought` once closing made the ordinary purchase (its rows show the next price).
  static inline engine::Signal<> upgraded;
  static inline engine::Signal<> bought;

  static engine::Node* Build(engine::Node* layer);

  void InitData(int blv, int ulv, int bnum, ModelBuild* bmodel, const BigNumber& pb, int ptype);
  void BtnBuyCallBack();
  void AdBtnClicked();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  // Buys the higher level at the lower level's coin price and closes the shop.
  void GetNextLvBuilding();
  // The coins and the free slot the purchase needs; warns and says no when either is missing.
  bool CanBuy() const;
  RewardedAdListener ads_;
  engine::Routine ShowNextIcon();
};

}  // namespace game
