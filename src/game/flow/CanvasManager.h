#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/flow/hud/AnimalGlow.h"
#include "game/flow/hud/BuyButton.h"
#include "game/flow/hud/FreeAnimalOffer.h"
#include "game/flow/hud/PopUpQueue.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/BigNumber.h"
#include "game/state/FieldMap.h"
#include "game/state/ModelBuild.h"
#include "game/state/Wallet.h"

namespace engine {
class Animator;
class Image;
class Node;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class ChallengeLauncher;
class EvolveMask;
class FlickerCounter;

// The main screen's overlay: it owns the HUD's one-job parts, shows the messages, and redraws the
// counters when the wallet announces a change.
class CanvasManager : public MainHud {
 public:
  // Values that move only with time are committed this often; a kill loses at most this much.
  static constexpr float kIdleSaveSeconds = 5.0f;
  // Null while no main HUD lives.
  static CanvasManager* Instance();

  bool openoffline = false;  // the offline window waits until no other window is open

  // The HUD's one-job parts, each holding its own state: the buy button, the free-animal glow,
  // the free-animal offer and the automatic pop-ups.
  BuyButton buyButton{*this};
  AnimalGlow animalGlow{*this};
  FreeAnimalOffer freeOffer{*this, buyButton};
  PopUpQueue popUps{*this, freeOffer};

  // Level-reward countdown (negative: hidden).
  float levelRewardCountdown = -1;
  engine::Text* TextLevelRewardCountdown = nullptr;
  engine::Node* lvUpView = nullptr;

  // Displays and objects (scene content, wired by the HUD builder).
  engine::Text* coinText = nullptr;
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
  engine::Node* banner = nullptr;
  engine::Node* diamondAnimation = nullptr;
  engine::Node* diamondImg = nullptr;
  engine::ParticleSystem* trashSmokeEffect = nullptr;
  engine::ParticleSystem* goldRainEffect = nullptr;
  engine::Node* spin = nullptr;
  engine::Node* ChallengeBtn = nullptr;
  engine::Node* ChallengeMode2Btn = nullptr;
  engine::Node* ChallengeMode3Btn = nullptr;
  engine::Text* ChallengeText = nullptr;
  engine::Text* ChallengeChickenText = nullptr;
  engine::Text* CaptureAnimalText = nullptr;
  ChallengeLauncher* challengeLauncher = nullptr;  // the way into the mini-games
  engine::Text* TextWheel = nullptr;
  engine::Text* TextVip = nullptr;
  engine::Text* TextCost = nullptr;
  engine::Text* TextSpeedTip = nullptr;
  engine::Text* TextChallengeBtn = nullptr;
  engine::Text* bufftimetext = nullptr;
  engine::Node* freeAnimalGlow = nullptr;  // the glowing free-animal object

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void InitData();
  void InitCanvas() override;
  void InitShowBuild() override;
  void GetBuildByCoin();
  void ShowRewardedAdGetBuild();
  void OnRewardedAdCompletedGetBuild();
  void OnRewardedAdSkippedGetBuild();
  void GetAnimalByClick() override;
  void ResetAnimalBtn();
  void UpdateAnimalProgress(float progress);
  void ResumeAnimalBtn();
  // Forwards to the wallet; the counters redraw when it announces the change.
  void UpdateCoin(const std::string& symbol, const BigNumber& amount);
  void UpdateDiamond(const std::string& symbol, const BigNumber& amount);
  void UpdatePathCoin(const std::string& symbol, const BigNumber& amount);
  void UpdatePlayerTitle();
  void ShowWarning(const std::string& text) override;
  // The box stays up `seconds`; a later warning replaces it.
  void ShowWarningFor(const std::string& text, float seconds);
  void ShowPrompt(int type, const std::string& value) override;
  void ShowBuffGetBanner(const std::vector<int>& types) override;
  void ShowCongratulationView(int type);
  void ShowCongratulationViewWithIcon(const std::string& sprite, const std::string& text, float w, float y,
                                      bool hasFrame) override;
  void ShowDiamondAnimation() override;
  engine::Routine GetDiamondDelay();
  void TrashSmokeEffectShow() override;
  void OpenBubbleWindow(float factor) override;
  void ChangePopUp() override;
  bool ShowBuildAd() const override { return buyButton.isShowBuildAd; }
  bool LevelUpQueued() const override;
  // One frame of the automatic pop-up countdown.
  void CheckShowPageRandomly();
  void PopWindow();
  void InitOpenState();
  void ResetAutoShowPageCountdown();
  void ResetFreeAnimalCountdown() override;
  static int GetIntDataByKey(const FieldMap& map, const std::string& key, int def);
  static float GetFloatDataByKey(const FieldMap& map, const std::string& key, float def);
  static double GetDoubleDataByKey(const FieldMap& map, const std::string& key, double def);
  void IntervalSaveData();
  void RefreshDownTime();

  // Level rewards waiting for their time.
  void SetLevelRewardCountdown(float seconds);
  void UpdateLevelRewardCountdown();

  // Income per second of the runners.
  void UpdateIncomeSec(const std::string& symbol, const BigNumber& amount) override;
  void UpdateOther(const std::string& symbol, const BigNumber& amount) override;
  void ClearIncomeSec() override;
  void UpdateIncomeSecText(const std::string& text);

  // Starts the offline check, five seconds from now (once per start of the main scene).
  void ShowOffLineWindow();

  // The era change's full-screen mask: darken, then `then`; or `then`, clear, then `done`.
  EvolveMask* evolveMask = nullptr;
  void BeginEvolve(std::function<void()> then);
  void FinishEvolve(std::function<void()> then, std::function<void()> done);

  void ShowRewardAd(const std::string& place) override;

  // The challenge buttons: capture, chicken and runner.
  void ChallengeCaptureAnimal();
  void ChallengeChickenMode();
  void OpenChallengeMode();

  int FreeBuildLv() override;
  // Forwards to the text look-up of the presentation layer.
  static std::string LocalText(const std::string& key);

 private:
  void OnWalletChanged(Currency currency);
  void ShowBuffTime();
  engine::Routine SaveWhatMovesWithTime();
  engine::Routine HideWarningLater(int serial, float seconds);
  engine::Routine HideDiamondAnimation();
  engine::Routine ClearPopUpLater();
  engine::Routine ShowOffline();
  // A member, not a free function: clang 14 cannot build a free coroutine under its function
  // sanitizer with coverage ("a difference across sections").
  engine::Routine LoadingAnimation(std::string place);

  int warningSerial_ = 0;
  int lastBuffSecond_ = -1;
  int lastCountdownSecond_ = -1;  // the level-reward countdown last shown
  bool diamondShowing_ = false;
  engine::RoutineId popUpRoutine_ = 0;
};

}  // namespace game
