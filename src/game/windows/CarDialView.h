#pragma once
#include <string>
#include <vector>

#include "game/ads/RewardedAdListener.h"
#include "game/state/BigNumber.h"
#include "game/windows/HudWindow.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The lucky dial: six prizes from "DialInfo", spun for a stored free ad spin or for diamonds.
class CarDialView : public HudWindow {
 public:
  engine::Node* imgPiece = nullptr;  // the wheel; six pieces, each with its label first
  int adsCount = 3;
  engine::Text* adsCountText = nullptr;
  engine::Text* price = nullptr;
  engine::Text* nextFreeTime = nullptr;
  engine::Node* adsBtn = nullptr;
  engine::Node* buyBtn = nullptr;
  long long waitTime = 28800;
  bool clock = false;
  long long adsTime = 0;
  std::vector<int> RateList;
  int rotateAngle = 0;
  float time = 3;
  int _cyclesNum = 5;
  int _last = 0;
  bool isRotate = true;
  int lastPiece = -1;  // the piece the last spin stopped on
  std::vector<int> showBannerTypes;
  // Congratulation icons: 0 four-hour coins, 1 other coins, 2 gift boxes, 3 diamonds, 4 income, 5 speed.
  std::vector<std::string> Rewards = {"ui/coin", "ui/income", "ui/gift", "ui/diamond", "ui/income", "ui/speed"};
  BigNumber spinPrice{10, 0};

  CarDialView() {
    resetsAutoPopUp = true;
    setsOtherLayer = true;
  }
  void Awake() override;
  void Update() override;

  void InitData();
  void Init();
  void ShowRewardAdsCallBack();
  void ShowRewardedAd();
  void BuyCallBack();
  void RunDial();
  // The prize piece for a draw r in 1..99; 1 when no piece matches.
  int PieceFor(int r) const;
  void GetReward(int index);
  void AddToBannerType(int type);
  void BtnCloseCallback();
  std::string Long2Time(long long t) const;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void OnAdCompleted();
  void RefreshCountText();
  void ShowNextFree(long long left);
  long long shownLeft_ = -1;
  float restAngle_ = 0;  // where the wheel stands, 0 to 360
  RewardedAdListener ads_;
};

}  // namespace game
