#pragma once
#include <string>

#include "game/ads/RewardedAdListener.h"
#include "game/state/BigNumber.h"
#include "game/state/ModelBuild.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class MainHud;

// The HUD's buy button: shows the animal it buys with its price, or the ad offer when that
// animal is free, and buys it.
class BuyButton {
 public:
  explicit BuyButton(MainHud& hud) : hud_(hud) {}

  engine::Node* showBuild = nullptr;
  engine::Node* showBuildIcon = nullptr;
  engine::Node* showBuildIconAd = nullptr;
  engine::Node* mainShopBuyBtn = nullptr;
  std::string showBuildBtnImage = "ui/button_green";
  std::string showBuildBtnImageAd = "ui/button_blue";
  engine::Text* showBuildPriceText = nullptr;
  engine::Node* showpriceimage = nullptr;
  bool isShowBuildAd = false;
  ModelBuild* showBuildModel = nullptr;
  BigNumber showPriceBigNumber;

  // The level, price, icon and look for the animal on offer now.
  void Refresh();
  // A press: buys with coins, or asks for the ad of the free offer.
  void Press();
  void ShowRewardedAd();
  void OnRewardedAdCompleted();
  void OnRewardedAdSkipped();
  // The button's attention animation.
  void SetAnimator(bool on);

 private:
  MainHud& hud_;
  RewardedAdListener ads_;
};

}  // namespace game
