#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/ads/RewardedAdListener.h"
#include "game/challenges/capture/CaptureBoard.h"
#include "game/state/BigNumber.h"

namespace engine {
class Animator;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class Item;

// The capture scene: the grid of pots, the animal, the start, won and lost screens. The rules
// are the CaptureBoard's; this draws them, takes the taps and pays the win.
class GameController : public engine::Component {
 public:
  // Null while no capture scene runs.
  static GameController* Instance();

  engine::Node* grid = nullptr;  // the layer the pots and the animal live on
  engine::Node* cat = nullptr;
  Item* catItem = nullptr;
  engine::Animator* transitionAnim = nullptr;
  engine::Image* curtain = nullptr;
  std::array<std::array<Item*, 9>, 9> potArr{};
  engine::Node* startViewObj = nullptr;
  engine::Node* faildScreen = nullptr;
  engine::Node* replayScreen = nullptr;
  engine::Node* btnRestart = nullptr;
  CaptureMode curMode = CaptureMode::Normal;
  float captureCoin = 0;
  int captureUnit = 0;
  int captureLevel = 1;
  engine::Text* t_coin = nullptr;
  engine::Text* t_costStep = nullptr;
  engine::Text* t_nextViewTitle = nullptr;
  engine::Text* t_nextViewLevel = nullptr;
  engine::Text* t_failedTitle = nullptr;
  engine::Text* t_failedDes = nullptr;
  engine::Text* t_failedBack = nullptr;
  engine::Text* t_failedContinue = nullptr;
  engine::Text* t_failedWatchAds = nullptr;
  engine::Text* t_level = nullptr;  // the capture level over the grid
  engine::Text* t_turns = nullptr;  // the taps so far
  // The character's comment over the grid.
  engine::Node* roleTalk = nullptr;
  engine::Text* roleTalkText = nullptr;
  engine::Animator* roleTalkNpc = nullptr;
  static constexpr float kHopSeconds = 0.28f;
  static constexpr float kLeaveSeconds = 0.5f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void StartGame();
  void Select(Item* item);
  void BackToMain();
  void BackRewardx2();
  void FailedBackToMain();
  void FailedContinue();
  // The home button: back to the main scene from any screen. Nothing more is saved (a win
  // already is).
  void GiveUp();

  const CaptureBoard& board() const { return *board_; }
  bool moving() const { return moving_; }
  BigNumber coins() const { return BigNumber(captureCoin, captureUnit); }

 private:
  void ShowBoard();
  void PlaceCat(bool hop, Cell from);
  void Win();
  void Lose();
  void Talk(const std::string& key, const std::string& action);
  void Leave();
  engine::Routine LeaveLater();

  std::unique_ptr<CaptureBoard> board_;
  RewardedAdListener doubleAd_;
  RewardedAdListener continueAd_;
  BigNumber won_;
  bool moving_ = false;
  bool leaving_ = false;
};

}  // namespace game
