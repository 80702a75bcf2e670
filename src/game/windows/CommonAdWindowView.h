#pragma once
#include <vector>

#include "engine/Routine.h"
#include "game/ads/RewardedAdListener.h"
#include "game/board/BalloonOffer.h"
#include "game/state/BigNumber.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The balloon's offer: four gift boxes (type 0) or a five-minute income boost (type 1), for a
// rewarded ad or 10 diamonds.
class CommonAdWindowView : public HudWindow, public BalloonOffer {
 public:
  std::vector<engine::Node*> titles;  // one per type
  std::vector<engine::Node*> types;   // one per type
  engine::Text* price = nullptr;
  int type = 0;
  BigNumber priceDiamond{10, 0};
  std::vector<int> showBannerTypes;
  engine::Node* effectBg = nullptr;
  engine::Node* effectBtn = nullptr;

  static constexpr float kIncomeSeconds = 300.0f;
  static constexpr float kIncomeFactor = 5.0f;
  static constexpr int kGiftBoxes = 4;

  CommonAdWindowView() { resetsAutoPopUp = true; }

  // Builds the window, hidden, on the balloon's layer.
  static engine::Node* Build(engine::Node* layer);

  void SetData(int type) override;
  void Update() override;
  void BtnBuyCallBack();
  void ShowRewardedAd();
  engine::Routine GetReward();
  void BtnCloseCallback();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void OnRewardedAdCompleted();
  void OnRewardedAdSkipped();
  void AddBanner(int entry);
  RewardedAdListener ads_;
};

}  // namespace game
