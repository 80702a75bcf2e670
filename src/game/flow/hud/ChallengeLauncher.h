#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/flow/ChallengeEntries.h"

namespace engine {
class Animator;
class Image;
class Node;
}  // namespace engine

namespace game {

// The way from the main screen into a mini-game. The "Challenges" button opens a tray with the
// three challenge buttons; a press on one closes the screen (trigger "Close" on the transition),
// half a second later the challenge lesson counts as seen, the entry is reported and the game's
// scene loads. A game with no entry yet says "Coming soon" and nothing else happens.
class ChallengeLauncher : public engine::Component {
 public:
  engine::Node* toggle = nullptr;  // the "Challenges" button, shown once the lesson was seen
  engine::Node* tray = nullptr;    // holds the three challenge buttons
  engine::Animator* transitionAnim = nullptr;
  engine::Image* curtain = nullptr;  // darkens while the screen closes, and holds the touches
  static constexpr float kCloseSeconds = 0.5f;

  void Awake() override;
  // The challenge lesson shows the buttons: the toggle and the open tray.
  void ShowButtons();
  void ToggleTray();
  // `event` is the tracking name of this game's entry ("Challenge_SJM", ...).
  void Launch(ChallengeGame game, const std::string& event);
  bool launching() const { return launching_; }

 private:
  engine::Routine Enter(ChallengeGame game, std::string event);
  bool launching_ = false;
};

}  // namespace game
