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

// The automatic-merge window: one free grant a day, a grant for a rewarded ad, one for diamonds.
class AutoMergeView : public HudWindow {
 public:
  engine::Text* time = nullptr;
  engine::Text* price = nullptr;
  engine::Text* Des = nullptr;
  engine::Image* progress = nullptr;
  engine::Node* freeBtn = nullptr;
  engine::Node* adBtn = nullptr;
  BigNumber priceNumber{10, 0};
  int freeCount = 0;
  long long waitTime = 86400;

  AutoMergeView() { resetsAutoPopUp = true; }
  void Update() override;

  void BtnFreeCallBack();
  void BtnBuyCallBack();
  void GetReward();
  void ShowRewardedAd();
  void InitInfo();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  RewardedAdListener ads_;
  int shownSecond_ = -1;
};

}  // namespace game
