#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/flow/AppInterfaceHelper.h"
#include "game/guide/EvolutionHost.h"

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

class CarGameManager : public AppInterfaceHelper, public EvolutionHost {
 public:
  // The controller of the running main scene; null outside it.
  static CarGameManager* Instance();

  static inline const std::array<std::string, 4> PlanetsName = {"Cambrian", "Ordovician", "Silurian", "Devonian"};
  static inline bool isSpeedUp = false;
  static inline bool isIncomeUp = false;
  static inline bool isBack = false;
  static inline bool isAd = false;
  static inline float lastOnlineTime = 0;
  static inline float guideTimeWait = 60;
  static inline bool GAMESTART = false;
  static inline int openNum = 0;
  static inline int needOpenNum = 5;
  static inline bool _bIntoChanglle = false;
  static inline const std::string InterludeName = "Interlude";

  // Seconds of the speed hint's cycle: shown after this long without a speed boost...
  static constexpr float kSpeedTipInterval = 70;
  // ...and hidden again this long after.
  static constexpr float kSpeedTipShowTime = 10;
  static constexpr float kGuideHandSpeed = 240;
  static constexpr float kPathSpacing = 18;

  float timeSaveInterval = 0;
  float speedUpTipTime = 0;
  float guideTime = 0;
  bool guideStart = false;
  bool isGuideShow = false;
  bool isGuideStep = false;
  engine::Node* guide = nullptr;
  engine::Node* guideClickedEffect = nullptr;
  glm::vec3 guideVector{0};
  glm::vec3 startPos{-55, 20, -42};
  glm::vec3 targetPos{-17, 15, -18};
  engine::Camera* MainCamera = nullptr;
  glm::vec3 CameraUp{0, 1, 0};
  engine::Node* ballon = nullptr;
  bool isPlayerControl = false;
  bool isOnDrag = false;
  std::vector<engine::Node*> paths;
  // Where the runner-slot markers go, and the label beside them.
  engine::Node* pathContainer = nullptr;
  engine::Node* Sphere = nullptr;
  engine::Node* planet = nullptr;  // the current era's planet model

  struct Bubble {
    engine::Node* Go = nullptr;      // the bubble on the planet
    engine::Node* Effect = nullptr;  // flies to the coin counter when claimed
    LineMove* LM = nullptr;          // the effect's mover, looked up on first use
    int Countdown = 0;               // seconds after scheduling at which it shows
    float Factor = 0;                // reward factor; 0 when cleared
  };
  std::vector<Bubble> Bubbles;
  bool _showBubbles = false;
  float _bubbleElapsed = 0;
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
  void InitBallon();
  // First-play guidance at scene start: a lesson, or the planet's bubbles.
  void StartGuidance();
  // The daily reset of the quests, and one step of the quest with that id.
  void InitDailyTask();
  void UpdateDailyTask(const std::string& taskId);
  // Interstitial pacing of the main scene, and the banner (none in this game). Defined with the ads.
  static void ShowInterstitialAd();
  static void ShowBannerAd();
  // The balloon period of a player level.
  static float BallonIntervalForLevel(int lv);

  void SetPlayerControl(bool value);
  void ProduceBubble(bool claimed);
  void ClearBubbles(bool claimed);
  void UpdateBubbles();
  float GetTotalBubblesFactor() const;
  void StopBallon();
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

  // The runner-slot markers and their "n/max" label.
  void CreatePaths();

  // The idle hint hand.
  void ShowGuideAnimation();
  void StopGuideAnimation();
  engine::Routine GuideReturen();

  // Experience from a merge; `queue` defers the level-up window behind the new-level announcement.
  // Defined with the level rewards (flow/levels).
  void RefreshLevelData(int exp, bool queue);

 private:
  void UpdateGuideHand(float dt);
  void ShowMainUi(bool shown);
  engine::Routine ShowGreeting();
  bool finishing_ = false;
  std::vector<std::pair<engine::Node*, float>> hiddenUi_;
  void UpdateBoosts(float dt);
  void SaveBoostTimes(float dt);
  void UpdateIncomeDisplay();
  void PayChallengeWinnings();
  engine::Routine BallonRoutine();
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
    engine::Node* coinCounter = nullptr;
    engine::Node* bubbleView = nullptr;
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
