#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class Animator;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The chicken game's HUD: the progress bar with the level and the next one, the percent, the
// combo meter, and the menu, won, lost and guide panels. It only shows; the controller decides
// and listens to `backToMain`.
class UIManager : public engine::Component {
 public:
  static inline UIManager* instance = nullptr;

  engine::Node* comboBar = nullptr;
  engine::Image* bonusCircle = nullptr;
  engine::Node* bonusEffect = nullptr;
  engine::Image* progressBar = nullptr;
  engine::Text* currentLevel = nullptr;
  engine::Text* nextLevel = nullptr;
  engine::Text* PercentText = nullptr;
  engine::Node* wonPanel = nullptr;
  engine::Node* lostPanel = nullptr;
  engine::Node* gameplayPanel = nullptr;
  engine::Node* progressBarObject = nullptr;
  engine::Node* menuPanel = nullptr;
  engine::Animator* menuAnim = nullptr;
  engine::Node* backBtn = nullptr;
  engine::Node* guideLayer = nullptr;
  engine::Node* guideTip = nullptr;
  engine::Text* winText = nullptr;
  engine::Node* collect = nullptr;
  engine::Node* watchcollect = nullptr;
  engine::Text* valuetext = nullptr;
  engine::Text* menuLevel = nullptr;  // "Level N" on the menu
  engine::Signal<> backToMain;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowLevels(int level);
  void ShowProgress(float progress);
  void ShowCombo(float bonusTimer);
  void ShowBonus(bool on);
  void ShowGuideTip(bool on);
  void OnGameStarted();
  void ShowWon(const std::string& text, int diamonds);
  void ShowLost();
  void ShowGameplay();
  void HideLostPanel();
  // The menu's home button: raises `backToMain`, and the game leaves for the main scene at once.
  void BackToMain();

 private:
  engine::Routine ShowAfter(engine::Node* node, float seconds);
};

}  // namespace game
