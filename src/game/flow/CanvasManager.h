#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/ads/RewardedAdListener.h"
#include "game/state/BigNumber.h"
#include "game/state/FieldMap.h"
#include "game/state/ModelBuild.h"
#include "game/state/Wallet.h"
#include "game/windows/WindowFlags.h"

namespace engine {
class Animator;
class Image;
class Node;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class EvolveMask;
class FlickerCounter;

// The main screen's overlay and the shared switchboard of the windows. Currency changes go
// through its counters so that every change is shown and saved at once.
class CanvasManager : public engine::Component {
 public:
  // Null while no main HUD lives.
  static CanvasManager* Instance();

  // The window flags, under the names the rest of the HUD knows them by.
  static inline bool& isUILayer = WindowFlags::isUILayer;
  static inline bool& isUIOpen = WindowFlags::isUIOpen;
  static inline bool& isPopUp = WindowFlags::isPopUp;
  bool& isOtherLayerOpen = WindowFlags::isOtherLayerOpen;
  bool openoffline = false;
  bool isOnShop = false;
  bool isAdLoading = false;
  bool isShowOfflinewView = false;
  bool memberSubClicked = false;

  // Buy button.
  engine::Node* showBuild = nullptr;
  engine::Node* showBuildIcon = nullptr;
  engine::Node* showBuildIconAd = nullptr;
  engine::Node* mainShopBuyBtn = nullptr;
  std::string showBuildBtnImage = "ui/button_green";
  std::string showBuildBtnImageAd = "ui/button_blue";
  engine::Text* showBuildPriceText = nullptr;
  engine::Node* showpriceimage = nullptr;
  bool isShowBuildAd = false;
  ModelBuild* showBuildModel = nullptr;
  BigNumber showPriceBigNumber;

  // Free-animal glow.
  bool _getAnimalReady = true;
  float _btnClickGain = 1;
  float _btnCountdown = 6;
  float _btnElapsed = 0;
  // Seconds between two counted taps on the glow.
  static constexpr float kTapGate = 0.3f;

  // Automatic pop-ups.
  float AutoShowPageInterval = 180;
  float _autoShowPageCountdown = 0;
  std::map<int, bool> _bOpenList;
  std::vector<int> _openSort;
  engine::Node* BtnOpenSpeedPage = nullptr;
  engine::Node* BtnOpenDialPage = nullptr;
  engine::Node* BtnOpenAutoMergePage = nullptr;
  engine::Text* autoMergeTimeText = nullptr;  // on the auto-merge button, hidden while no time is left
  engine::Node* autoMergeTitle = nullptr;     // that button's caption, hidden while the time shows
  engine::Node* FreeAnimalPopup = nullptr;
  engine::Node* BubbleView = nullptr;
  float _freeAnimalCountdown = 120;
  // Seconds of play before the free-animal offer returns once it was used.
  static constexpr float kFreeOfferReturn = 60;

  // Level-reward countdown (negative: hidden).
  float levelRewardCountdown = -1;
  engine::Text* TextLevelRewardCountdown = nullptr;
  engine::Node* lvUpView = nullptr;

  // Displays and objects (scene content, wired by the HUD builder).
  engine::Text* coinText = nullptr;
  engine::Text* leftCoinText = nullptr;
  engine::Node* coinTextLeft = nullptr;  // the node of leftCoinText, shown over some windows
  engine::Animator* coinAnimation = nullptr;
  engine::Animator* coinimgAnimation = nullptr;
  engine::Text* diamondText = nullptr;
  engine::Animator* diamondTextAnimation = nullptr;
  engine::Text* pathCoinText = nullptr;
  engine::Text* incomeSecText = nullptr;
  engine::Text* playerLvText = nullptr;
  engine::Text* playerNameText = nullptr;
  engine::Text* playerBuffText = nullptr;
  engine::Image* expImg = nullptr;
  engine::Node* Warning = nullptr;
  std::vector<engine::Node*> prompt;  // two floating-text templates
  engine::Node* start_tra = nullptr;
  engine::Node* banner = nullptr;
  engine::Node* congratulationView = nullptr;
  engine::Node* diamondAnimation = nullptr;
  engine::Node* diamondImg = nullptr;
  engine::ParticleSystem* trashSmokeEffect = nullptr;
  engine::ParticleSystem* goldRainEffect = nullptr;
  engine::Node* speedBtn = nullptr;
  engine::Node* shopBtn = nullptr;
  engine::Node* spin = nullptr;
  engine::Node* ChallengeBtn = nullptr;
  engine::Node* ChallengeMode2Btn = nullptr;
  engine::Node* ChallengeMode3Btn = nullptr;
  engine::Text* ChallengeText = nullptr;
  engine::Text* ChallengeChickenText = nullptr;
  engine::Text* CaptureAnimalText = nullptr;
  engine::Text* TextWheel = nullptr;
  engine::Text* TextVip = nullptr;
  engine::Text* TextCost = nullptr;
  engine::Text* TextSpeedTip = nullptr;
  engine::Text* TextChanglleBtn = nullptr;
  engine::Text* bufftimetext = nullptr;
  engine::Text* pathContent = nullptr;  // runner counter "n/max"
  engine::Node* recycle = nullptr;      // the recycle bin
  engine::Node* newTipObj = nullptr;
  engine::Node* questsNewObj = nullptr;
  engine::Node* diamondStore = nullptr;
  engine::Node* store = nullptr;
  engine::Node* Loading = nullptr;
  engine::Node* freeAnimalGlow = nullptr;  // the glowing free-animal object
  engine::Node* offlineView = nullptr;     // the offline-earnings window, when the scene has one
  engine::Node* buildingUnlock = nullptr;  // the new-animal window, when the scene has one
  engine::Node* GuideLayer = nullptr;
  engine::Node* BlockLayer = nullptr;
  engine::Node* AnimalLayer = nullptr;
  engine::Node* EffectLayer = nullptr;
  engine::Node* CoinRef = nullptr;
  engine::Node* HeadRef = nullptr;
  // One sprite name per animal level; level L at index L - 1.
  std::vector<std::string> AnimalIcons = DefaultAnimalIcons();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void InitData();
  void InitCanvas();
  void InitShowBuild();
  void GetBuildByCoin();
  void ShowRewardedAdGetBuild();
  void OnRewardedAdCompletedGetBuild();
  void OnRewardedAdSkippedGetBuild();
  void GetAnimalByClick();
  void ResetAnimalBtn();
  void UpdateAnimalProgress(float progress);
  void ResumeAnimalBtn();
  // Forwards to the wallet; the counters redraw when it announces the change.
  void UpdateCoin(const std::string& symbol, const BigNumber& amount);
  void UpdateDiamond(const std::string& symbol, const BigNumber& amount);
  void UpdatePathCoin(const std::string& symbol, const BigNumber& amount);
  void UpdatePlayerTitle();
  void ShowWarning(const std::string& text);
  void ShowPrompt(int type, const std::string& value);
  void ShowBuffGetBanner(const std::vector<int>& types);
  void ShowCongratulationView(int type);
  void ShowCongratulationViewWithIcon(const std::string& sprite, const std::string& text, float w, float y,
                                      bool hasFrame);
  void ShowDiamondAnimation();
  engine::Routine GetDiamonDelay();
  void TrashSmokeEffectShow();
  void ChangePopUp();
  // One frame of the automatic pop-up countdown.
  void CheckShowPageRandomly();
  void PopWindow();
  void InitOpenState();
  void ResetAutoShowPageCountdown();
  void ResetFreeAnimalCountdown();
  static glm::vec3 TransformWorldToUIPosition(const glm::vec3& world);
  // Gives `node` back to pool `id` after `sec` seconds.
  void CollectObj(engine::Node* node, float sec, int id);
  static int GetIntDataByKey(const FieldMap& map, const std::string& key, int def);
  static float GetFloatDataByKey(const FieldMap& map, const std::string& key, float def);
  static double GetDoubleDataByKey(const FieldMap& map, const std::string& key, double def);
  void IntervalSaveData();
  void RefreshDownTime();

  // Level rewards waiting for their time.
  void SetLevelRewardCountdown(float seconds);
  void UpdateLevelRewardCountdown();

  // Income per second of the runners.
  void UpdateIncomeSec(const std::string& symbol, const BigNumber& amount);
  void UpdateOther(const std::string& symbol, const BigNumber& amount);
  void ClearIncomeSec();
  void UpdateIncomeSecText(const std::string& text);

  // The era change's full-screen mask: darken, then `then`; or `then`, clear, then `done`.
  EvolveMask* evolveMask = nullptr;
  void BeginEvolve(std::function<void()> then);
  void FinishEvolve(std::function<void()> then, std::function<void()> done);

  // Rewarded ads for every window: shows one at `place` or warns "NetWordBroken".
  void ShowRewardAd(const std::string& place);

  // The "FreeBuildLv" of the free-build row for the highest level reached; 0 when absent.
  int FreeBuildLv();
  // Forwards to the text look-up of the presentation layer.
  static std::string LocalText(const std::string& key);
  static std::vector<std::string> DefaultAnimalIcons();

 private:
  void OnWalletChanged(Currency currency);
  void TickFreeOffer(float dt);
  bool TryOpenEntry(int entry);
  bool OpenFreeAnimalEntry();
  void PressHudButton(engine::Node* button);
  void SetBuyAnimator(bool on);
  void ShowBuffTime();
  engine::Routine SaveEverySecondHalf();
  engine::Routine ReadyAgain();
  engine::Routine HideWarningLater(int serial);
  engine::Routine BannersInTurn(std::vector<int> types);
  engine::Routine HideDiamondAnimation();
  engine::Routine ClearPopUpLater();
  void PayCaptureCoins();

  int warningSerial_ = 0;
  int lastBuffSecond_ = -1;
  int lastCountdownSecond_ = -1;  // the level-reward countdown last shown
  bool diamondShowing_ = false;
  engine::RoutineId readyRoutine_ = 0;
  engine::RoutineId popUpRoutine_ = 0;
  engine::RoutineId bannerRoutine_ = 0;
  RewardedAdListener buildAds_;
  int freeBuildLvFor_ = -1;  // the highest level freeBuildLv_ was read for
  int freeBuildLv_ = 0;
};

}  // namespace game
