#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "game/state/TutorialStep.h"

namespace engine {
class Text;
}

namespace game {

class TutorialMask;

// The lesson script of the main scene: a new player buys an animal, merges two and sends one to
// the planet, each action step lit through a hole in the mask with a hand on it; dialog steps
// wait for a tap. Later lessons (boosts, mist, shop, challenges) start once their control shows.
// Progress lives in the saved keys, so a restart resumes at the first step not done.
class TutorialController : public engine::Component {
 public:
  static TutorialController* Instance();

  // A later lesson: a line, then the hand on `Target` until the player presses it.
  struct ExtraLesson {
    std::string Key;     // saved as 1 once done
    std::string Tag;     // the line's text key
    std::string Target;  // node name of the control it teaches
    int MinLevel = 0;    // the highest animal level that makes the lesson worth giving
    std::string When;    // the node whose showing starts it; the target itself when empty
  };
  // What the hand points at, for the script driver: `press` is the thing to press, or the
  // animal to drag to `to`.
  struct Pointing {
    std::string lesson;  // "Dialog", "Buy", "Merge", "Move", "Extra" or "" when none
    std::string press;
    std::string to;
  };

  engine::Node* Guide = nullptr;  // the pointing hand
  TutorialMask* Mask = nullptr;
  engine::Text* Tip = nullptr;    // the action step's line, over the board
  std::vector<TutorialStep> Steps;
  std::vector<ExtraLesson> Extras;  // the challenge lesson ("NewPlayerStep5") among them
  static constexpr int kMainOrder = 45;  // the guide's canvas
  static constexpr float kExtraCheckSeconds = 0.5f;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // At main-scene start: the tutorial, a later lesson, or neither (then the bubbles appear).
  void GamePlayGuide();
  void Begin();
  void Continue();
  // The player did the action of a step; anything but the current step's action is ignored.
  void Continue(TutorialType type);
  void DoPre(TutorialType type);
  void Finish();
  // Starts the later lesson `index` unless it is done; false when it did not start.
  bool StartExtra(size_t index);
  void FinishExtra();

  bool running() const { return running_; }
  int curStep() const { return _curStep; }
  int extra() const { return extra_; }
  bool suspended() const { return suspended_; }
  Pointing Target() const;

 private:
  bool Blocked() const;
  void ShowActionStep();
  void ShowExtraPoint();
  void HideLessonParts();
  void PointAt(const engine::Rect& r);
  void ShowTip(const std::string& tag);
  void RaiseHint(bool above);
  void CheckExtras(float dt);
  engine::Node* Control(const std::string& name) const;
  // What closes or answers the window a lesson waits for; empty when nothing can be named.
  std::string WayOn() const;
  void SetSuspended(bool on);

  int _curStep = -1;
  bool running_ = false;
  int extra_ = -1;
  bool extraPointing_ = false;
  bool suspended_ = false;
  float extraCheck_ = 0;
  int hintOrder_ = -1;  // the hint hand's own canvas order while it is raised over the mask
};

}  // namespace game
