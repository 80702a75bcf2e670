#pragma once
#include <string>

#include "game/windows/BoostWindow.h"

namespace engine {
class Button;
}

namespace game {

// The speed boost window: 300 s free once a day, 1800 s for a rewarded ad or for diamonds, and a
// bonus of 40 diamonds for every six watched ads, after which it cools down for a day.
class SpeedUpWindowView : public BoostWindow {
 public:
  engine::Text* title = nullptr;
  engine::Text* Des1 = nullptr;  // what the boost does and costs
  engine::Text* Des2 = nullptr;  // what the six watched ads win
  engine::Image* countProgress = nullptr;
  engine::Text* countCdTime = nullptr;
  engine::Text* cdtime_text = nullptr;
  engine::Button* btnAdCountRewarded = nullptr;
  engine::Node* effect_countbtn = nullptr;
  int count = 0;
  int countMax = 6;
  // At the wallet's own scale: the button promises 40 diamonds.
  BigNumber countRewarded{40, 0};
  bool clock = false;
  long long cdTime = 0;

  void Update() override;
  // mode 1: ad or diamonds (1800 s); 2: the free grant (300 s).
  void GetReward(int mode);
  void ShowRewardedAd() override;
  void UpdateDataAndView();
  void SaveAdCountOnVideoEnd();
  void OnBtnCountRewardedEvent();
  // The time-warp offers take this window's place.
  void OpenTimeWarp();
  static std::string TimeToString(float t);
  static std::string LongConvertTimeString(long long t);

 protected:
  void OnShown() override;
  void OnHidden() override;
  void FreeGrant() override { GetReward(2); }
  void PaidGrant() override { GetReward(1); }
  void OnAdCompleted() override;
  void OnAdSkipped() override;
  float TimeLeft() const override;
  float TimeLimit() const override;
  float BuyMargin() const override { return 900; }
  const char* FreeTimeKey() const override { return "LastSpeedUpFreeTime"; }
  const char* LimitWarningKey() const override { return "SpeedTimeLimit"; }
  std::string_view AdPlaceName() const override { return AdPlace::SpeedUp; }

 private:
  void SetBonusButton(bool ready);
  void ShowCount();
  int shownSecond_ = -1;
  long long shownCd_ = -1;
  bool toTimeWarp_ = false;
  bool unasked_ = false;
};

}  // namespace game
