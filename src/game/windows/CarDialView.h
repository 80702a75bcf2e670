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
  // Grants and shows at once (a prize paid outside a spin).
  void GetReward(int index);
  // The prize into the state, committed with the frame.
  void GrantReward(int index);
  // The congratulation, prompt and boost banner of a prize already granted.
  void ShowReward(int index);
  // A spin the last run ended during: its prize was granted; show it now.
  static void ShowPrizeOfLastRun();
  // The piece won but not yet shown, -1 when none.
  static constexpr const char* kPrizeKey = "DialPrizeShown";
  void AddToBannerType(int type);
  void BtnCloseCallback();
  std::string Long2Time(long long t) const;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  // The congratulation and prompt of a piece; the boost banner type it adds, 0 for none.
  static int Present(int index, const std::string& amount);
  void OnAdCompleted();
  void RefreshCountText();
  void ShowNextFree(long long left);
  long long shownLeft_ = -1;
  std::string prizeAmount_;  // the coins or diamonds of the prize on its way to be shown
  float restAngle_ = 0;  // where the wheel stands, 0 to 360
  RewardedAdListener ads_;
};

}  // namespace game
