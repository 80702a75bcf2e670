#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/ads/InterstitialPacing.h"
#include "game/board/MainGame.h"
#include "game/flow/AppInterfaceHelper.h"
#include "game/flow/BalloonSchedule.h"
#include "game/flow/PlanetBubbles.h"
#include "game/guide/EvolutionHost.h"
#include "game/guide/GuideHost.h"
#include "game/state/GameFlags.h"
#include "game/state/Global.h"

namespace engine {
class Animator;
class Camera;
class Node;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

// The main scene's controller: loads the saved state, builds planet, runner slots and board,
// and runs the per-frame loop (boost countdowns, timer saves, income display, hints, bubbles).
class LineMove;

class CarGameManager : public AppInterfaceHelper, public MainGame, public EvolutionHost, public GuideHost {
 public:
  // The controller of the running main scene; null outside it.
  static CarGameManager* Instance();

  static inline float lastOnlineTime = 0;
  static inline float guideTimeWait = 60;
  static inline const std::string InterludeName = "Interlude";

  // Seconds of the speed hint's cycle: shown after this long without a speed boost...
  static constexpr float kSpeedTipInterval = 70;
  // ...and hidden again this long after.
  static constexpr float kSpeedTipShowTime = 10;
  static constexpr float kGuideHandSpeed = 240;
  static constexpr float kPathSpacing = 18;

  float timeSaveInterval = 0;
  float speedUpTipTime = 0;
  bool guideStart = false;
  bool isGuideShow = false;
  bool isGuideStep = false;
  engine::Node* guide = nullptr;
  engine::Node* guideClickedEffect = nullptr;
  engine::Text* hintTip = nullptr;  // the idle hint's line, shown when it has something to explain
  glm::vec3 guideVector{0};
  glm::vec3 startPos{-55, 20, -42};
  glm::vec3 targetPos{-17, 15, -18};
  engine::Camera* MainCamera = nullptr;
  bool isOnDrag = false;
  std::vector<engine::Node*> paths;
  // Where the runner-slot markers go, and the label beside them.
  engine::Node* pathContainer = nullptr;
  engine::Node* planet = nullptr;  // the current era's planet model

  // The controller's one-job parts, each holding its own state.
  PlanetBubbles bubbles{*this, MainCamera};
  BalloonSchedule balloonSchedule{*this, ballon};
  bool isVipPast = false;
  engine::Node* Tutorial = nullptr;
  engine::Node* DialogsAfterEvolve = nullptr;
  engine::Node* effectegg = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Init();
  void InitBalloon();
  // First-play guidance at scene start: a lesson, or the planet's bubbles.
  void StartGuidance();
  // The daily reset of the quests, and one step of the quest with that id.
  void InitDailyTask();
  void UpdateDailyTask(const std::string& taskId) override;
  // Interstitial pacing of the main scene (InterstitialPacing), and the banner (none in this game).
  static void ShowInterstitialAd();
  static void ShowBannerAd();
  // The balloon period of a player level.
  static float BalloonIntervalForLevel(int lv);

  void SetPlayerControl(bool value) override;
  void ProduceBubble(bool claimed) override;
  void ClearBubbles(bool claimed);
  void UpdateBubbles();
  float GetTotalBubblesFactor() const override;
  void StopBalloon() override;
  void SetSpeedTip(bool value);
  bool SpeedTipShown() const;
  void SetBuffIncomeText();
  void ReportScore() {}

  // The era's planet, under "Prefabs/Planets/"; the bubbles take its "Bubble" objects.
  void CreatePlanet();
  // Evolution into the next era (defined with the eras): fade out, the interlude, the next
  // era's planet, fade in with a greeting. Refused while one runs or the era is not complete.
  void Evolve();
  void ShowInterlude();
  void FinishEvolve() override;
  void EnterNextEra();
  void CloseInterlude();
  engine::Node* TakePlanet() override;
  glm::mat4 MainCameraWorld() const override;
  // From the evolve button until the new planet shows without the mask.
  bool evolving = false;
  static constexpr float kGreetingSeconds = 3.0f;
  // Long enough to read at a start that cannot save.
  static constexpr float kNotSavingWarningSeconds = 6.0f;
  // The "progress cannot be saved" warning, shown when saving stops.
  void WarnWhenNotSaving();
  bool savingSaid_ = true;  // saving worked when last looked at

  // The runner-slot markers and their "n/max" label.
  void CreatePaths();

  // The idle hint hand.
  void ShowGuideAnimation();
  void StopGuideAnimation() override;
  engine::Routine GuideReturen();
  // What the tutorial asks of the hint and the scene.
  void ShowHintNow() override;
  void StopHint() override { StopGuideAnimation(); }
  engine::Node* HintHand() const override { return guide; }
  void SetLessonInProgress(bool on) override { isGuideStep = on; }
  void LetBubblesAppear() override { ProduceBubble(false); }
  bool ReadyForLesson() const override { return !evolving; }
  bool HasChallengeButtons() const override;
  void ShowChallengeButtons() override;

  // Defined with the level rewards (flow/levels).
  void RefreshLevelData(int exp, bool queue) override;

 private:
  void UpdateGuideHand(float dt);
  void ShowMainUi(bool shown);
  engine::Routine ShowGreeting();
  bool finishing_ = false;
  std::vector<std::pair<engine::Node*, float>> hiddenUi_;
  void UpdateBoosts(float dt);
  void SaveBoostTimes(float dt);
  void UpdateIncomeDisplay();
  engine::Routine ReleasePlayerControl();
  engine::Routine HideSpeedTipLater();

  // The HUD's parts the loop writes to, found by their names once the HUD is built.
  struct HudParts {
    engine::Node* speedTip = nullptr;
    engine::Node* speedTimePanel = nullptr;
    engine::Text* speedTimeText = nullptr;
    engine::ParticleSystem* goldRain = nullptr;
    engine::Text* incomeSecText = nullptr;
    engine::Text* buffIncomeText = nullptr;
    engine::Text* pathLabel = nullptr;
    engine::Node* newTipObj = nullptr;
    engine::Node* questsNewObj = nullptr;
  };
  HudParts hud_;
  void FindHudParts();
  void DropGiftBox();
  void ShowGoldRain(bool on);
  void ShowSpeedTime(bool on);
  void ShowIncomeSec(const std::string& text);
  void ShowQuestMarkers(bool on);

  int adListener_ = 0;
  bool guideReturning_ = false;
  bool guideToBin_ = false;  // the hand shows selling: the board is full and nothing merges
  bool guideTap_ = false;    // the hand taps a runner of an equal running pair to call it back
  engine::RoutineId guideRoutine_ = 0;
  static bool HudTextChanged(const engine::Text* text, unsigned shownVersion);
  double shownIncome_ = -1;
  int shownIncomeUnits_ = 0;
  unsigned shownIncomeVersion_ = 0;
  float shownBuffFactor_ = -1;
  unsigned shownBuffVersion_ = 0;
  int shownSpeedSeconds_ = -1;
};

}  // namespace game
