#pragma once
#include <string>

#include "game/ads/RewardedAdListener.h"
#include "game/state/BigNumber.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The coins the planet earned while the game was closed: twice the base for the claim button,
// eight times for a rewarded ad; every other way of closing pays the claim once. It also says
// how long the player was away and what became of the boosts meanwhile.
class CarOfflineWindowView : public HudWindow {
 public:
  static constexpr const char* kName = "CarOfflineWindowView";

  engine::Text* incomeText = nullptr;      // the claim amount
  engine::Node* getByAdButton = nullptr;
  engine::Node* getByDiamondButton = nullptr;  // the claim button
  engine::Text* TextAdIncome = nullptr;    // the ad amount
  engine::Text* TextUnitIncome = nullptr;  // the claim amount, large
  engine::Text* awayText = nullptr;
  engine::Text* earnedText = nullptr;
  engine::Text* boostsText = nullptr;
  BigNumber income;  // the base amount
  bool isGetOffline = false;

  // Builds the window, hidden, under the windows' layer.
  static engine::Node* Build(engine::Node* layer);

  void BtnBuyCallBack() { GetReward(2); }
  void BtnAdCallBack() { ShowRewardedAd(); }
  void ShowRewardedAd();
  void GetReward(int coefficient);
  // The summary lines for the time counted, `away` seconds really away.
  static std::string AwayLine(long long counted, long long away);
  static std::string BoostsLine();

  // Quitting with the window up collects the claim, as closing it would.
  void OnApplicationQuit() override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void Pay(int coefficient);
  void ShowEffect();
  void OnRewardedAdCompleted();
  void OnRewardedAdSkipped();
  RewardedAdListener ads_;
};

}  // namespace game
