#pragma once
#include <array>
#include <string>

#include "engine/Component.h"
#include "game/ads/RewardedAdListener.h"
#include "game/state/BigNumber.h"
#include "game/state/FieldMap.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct ModelBuild;

// One animal level in the shop: bought for coins, for diamonds or for a rewarded ad, greyed with
// the player level it needs, or the next era's teaser.
class ShopItemView : public engine::Component {
 public:
  engine::Text* buildNameText = nullptr;
  engine::Text* discountText = nullptr;
  engine::Text* buyBtnText = nullptr;
  engine::Text* questionMarkText = nullptr;
  engine::Text* Level = nullptr;
  engine::Text* AdsDecText = nullptr;
  engine::Image* speedProgressImg = nullptr;
  engine::Image* earnProgressImg = nullptr;
  engine::Image* priceImg = nullptr;
  engine::Node* grayImg = nullptr;
  engine::Button* buyBtn = nullptr;
  BigNumber priceBigNumber;
  engine::Node* discountIcon = nullptr;
  engine::Image* icon = nullptr;
  int buildLv = 0;
  int payType = 0;  // 0 coins, 1 diamonds, 2 rewarded ad
  int buyNum = 0;
  int upLv = 0;
  bool isListen = false;
  FieldMap buildConfigInfo;
  // Price marks by kind: 0 diamonds, 1 coins, 2 free for an ad, 3 locked.
  std::array<std::string, 4> PriceSps = {"ui/diamond", "ui/coin", "ui/ad", "ui/lock"};
  // A row not for sale says what it waits for: "Player Lv. 8" with the lock while the player
  // level is short, else the animal level that opens it.
  std::string NeedText(int playerLv, int animalLv);
  static int AnimalLvForSale(int level);
  std::string SpriteBtnPurple = "ui/button_blue";
  std::string SpriteBtnGreen = "ui/button_green";
  std::string SpriteBtnOrange = "ui/button_yellow";
  std::string SpriteBtnGrey = "ui/button_grey";
  engine::Node* NextEra = nullptr;
  engine::Image* ImageEra = nullptr;

  // Builds one empty row under the list's content.
  static engine::Node* Build(engine::Node* content);
  static constexpr float kWidth = 600;
  static constexpr float kHeight = 150;

  void InitModelData(const void* model);
  void BuyBuildCallBack();
  void UpdateCoinBtn();
  void UpdateDiscount();
  void ShowRewardedAd();
  void OnRewardedAdCompleted();
  void OnRewardedAdSkipped();
  // The price kind shown (0 diamonds, 1 coins, 2 ad, 3 locked); for the driver's state.
  int priceKind() const { return priceKind_; }
  // The row stands for a level of a later era.
  bool nextEra() const;

  void OnDisable() override;

 private:
  ModelBuild* Model() const;
  void OnCoinsChanged();
  void SetPriceKind(int kind);
  void SetButtonImage(const std::string& sprite);
  void ShowPriceText(const std::string& text);
  void ComputeCoinPrice();
  int priceKind_ = 1;
  bool lockShown_ = false;
  RewardedAdListener ads_;
};

}  // namespace game
