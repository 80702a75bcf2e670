#pragma once
#include "game/windows/BoostWindow.h"

namespace game {

// The automatic-merge window: 300 s free once a day, for a rewarded ad or for diamonds.
class AutoMergeView : public BoostWindow {
 public:
  engine::Text* Des = nullptr;

  void Update() override;
  void GetReward();
  void ShowRewardedAd() override;
  void InitInfo();

 protected:
  void OnShown() override;
  void FreeGrant() override { GetReward(); }
  void PaidGrant() override { GetReward(); }
  void OnAdCompleted() override;
  void OnAdSkipped() override;
  float TimeLeft() const override;
  float TimeLimit() const override;
  float BuyMargin() const override { return 300; }
  const char* FreeTimeKey() const override { return "LastAutoMergeFreeTime"; }
  const char* LimitWarningKey() const override { return "AutoMergeTimeLimit"; }
  std::string_view AdPlaceName() const override { return AdPlace::AutoMerge; }

 private:
  int shownSecond_ = -1;
};

}  // namespace game
