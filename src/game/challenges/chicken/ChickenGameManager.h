#pragma once
#include <string>

#include "engine/Component.h"
#include "game/ads/RewardedAdListener.h"
#include "game/challenges/chicken/ChickenRun.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace game {

class Blade;
class BladeController;
class LevelGenerator;

// The chicken game's controller: the run from the first press to the won or lost panel, the
// points and the combo meter, the continue by ad and the way back to the main scene.
class ChickenGameManager : public engine::Component, public ChickenRun {
 public:
  static inline ChickenGameManager* instance = nullptr;

  engine::Node* playerTarget = nullptr;
  engine::Animator* transition = nullptr;
  bool generateLevelOnStart = true;
  int currentLevel = 1;
  int points = 0;
  float bonusTimer = -2;  // the combo meter
  float levelLength = 0;  // the animal's starting height
  bool gameStarted = false;
  bool playerLost = false;
  engine::Node* player = nullptr;
  LevelGenerator* generator = nullptr;
  Blade* blade = nullptr;
  BladeController* controller = nullptr;
  engine::Node* Warning = nullptr;

  // The meter's gain per cut, where the bonus starts and where it ends.
  static constexpr float kBonusStep = 0.3f;
  static constexpr float kBonusStart = 4.5f;
  static constexpr float kBonusEnd = -0.5f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartGame();
  void AddPoint();
  void PlayerWon();
  void PlayerLost();
  // Continue a lost run after a rewarded ad.
  void WatchAd();
  // Back to the main scene through the closing transition.
  void ReloadLevel();
  void ShowWarning(engine::Node* WarningGameobject, const std::string& type);
  void ShowInterstitialAd();

  bool won() const override { return won_; }
  bool Ended() const override { return won_ || playerLost; }
  bool Playing() const override { return gameStarted && !Ended(); }
  // "start", "playing", "won" or "lost".
  const char* Result() const;
  int diamonds() const { return diamonds_; }
  float progress() const;
  // The transition's "Close": the screen fades to black.
  static void CloseTransition(engine::Animator* transition);
  // Leaves for the main scene after `delay` seconds, once.
  void LeaveAfter(float delay);

 private:
  void StartBonus();
  void EndBonus();
  engine::Routine HideWarning(engine::Node* box);
  engine::Routine Leave(float delay);
  bool won_ = false;
  bool leaving_ = false;
  int diamonds_ = 0;
  engine::RoutineId warningRoutine_ = 0;
  RewardedAdListener continueAd_;
};

}  // namespace game
