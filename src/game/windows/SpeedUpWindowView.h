#pragma once
#include <string>

#include "game/ads/RewardedAdListener.h"
#include "game/state/BigNumber.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The speed boost window: one free grant a day, a grant for a rewarded ad, one for diamonds.
class SpeedUpWindowView : public HudWindow {
 public:
  engine::Text* title = nullptr;
  engine::Text* time = nullptr;
  engine::Text* explain = nullptr;
  engine::Text* price = nullptr;
  engine::Image* progress = nullptr;
  engine::Node* freeBtn = nullptr;
  engine::Node* adBtn = nullptr;
  BigNumber priceNumber{10, 0};
  int freeCount = 0;
  long long waitTime = 86400;

  SpeedUpWindowView() { resetsAutoPopUp = true; }
  void Update() override;

  void BtnFreeCallBack();
  void BtnBuyCallBack();
  // mode 1: ad or diamonds (1800 s); 2: the free grant (300 s).
  void GetReward(int mode);
  void ShowRewardedAd();
  void UpdateFreeCount();
  static std::string TimeToString(float t);

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  RewardedAdListener ads_;
  int shownSecond_ = -1;
};

}  // namespace game
