#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/tracking/NorvaCPE.h"
#include "game/tracking/PromoData.h"

namespace engine {
class Animator;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The offer wall: sends the device's id, gets the offers with their completion for this device,
// rotates them on a card, opens an offer's tracking link, and offers a claim for each offer the
// service reports completed. A claim is saved once per offer id ("CPE_Completed_" + id) and pays
// the offer's game reward in diamonds.
class CnorvaCPE : public engine::Component {
 public:
  static constexpr int kMaxRewardDiamonds = 500;

  bool isNeedGAID = true, isNeedUDID = false, isTest = false;
  std::string TestRequestUrl, NormalRequestUrl;
  engine::Image* AdImage = nullptr;
  engine::Node* AdButton = nullptr;
  float ANIMTAION_CHANGE_TIME = 20;
  engine::Animator* AdsGameAnimator = nullptr;
  engine::Node* AdsPanel = nullptr;
  engine::Text *MoreGameTitle = nullptr, *AdsDec = nullptr, *AdsTips = nullptr, *RewardNumText = nullptr;
  engine::Image* BigAdsImage = nullptr;
  engine::Text *DownloadText = nullptr, *AlreadyText = nullptr;
  engine::Node* RewardPanel = nullptr;
  engine::Text *RewardTitle = nullptr, *RewardDec = nullptr, *RewardNum = nullptr;
  engine::Image* RewardBigAdsImage = nullptr;
  engine::Text* ReceivedBtnText = nullptr;
  engine::Node* DownloadBtn = nullptr;
  float intervalTime = 5;
  float curTime = 0;
  bool isStartChangeTexture = false;
  std::vector<AdsItem> rootAdsData;
  std::string curAdsUrl, curAid;
  int curIndex = 0;
  int rewardIndex = -1;
  std::string RewardDecStr;
  float curAnimtionTime = 0;
  std::string RequestUrl, GAID, UDID;
  bool initGAIDComplete = false, initUDIDComplete = false, initAdsComplete = false;
  std::vector<int> ReceivedRewardList;  // completed, unclaimed offers
  std::vector<int> AdsList;             // offers to rotate

  static CnorvaCPE* Instance() { return instance_; }
  static CnorvaCPE* Build(engine::Node* hud, engine::Node* panelLayer);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void InitAdsGameInfo();
  void OnResponse(bool ok, const std::string& body);
  void ScreeningAds();
  void ShowRewardPanel();
  void OnClickClaimReward();
  void CloseRewardPanel();
  void ShowAdsPanel();
  void Close();
  void OnDownloadButtonClick();
  // The offer's tracking link for this device.
  std::string TrackingLink(const AdsItem& offer) const;
  static bool Claimed(const std::string& aid);
  bool shown() const;

 private:
  void RefreshIds();
  void ShowOffer(const AdsItem& a);
  void SetPanelFlags(bool open);
  std::unique_ptr<NorvaCPE> bridge_;
  bool claimWaiting_ = false;
  static inline CnorvaCPE* instance_ = nullptr;
};

}  // namespace game
