#pragma once

namespace engine {
class Node;
}

namespace game {

// What the tutorial needs of the main scene's controller, which lies above the guide: the idle
// hint hand, the lesson flag the hint reads, the planet's bubbles and the challenge buttons.
class GuideHost {
 public:
  static inline GuideHost* current = nullptr;

  // The hint appears at once and chooses its target again.
  virtual void ShowHintNow() = 0;
  virtual void StopHint() = 0;
  virtual engine::Node* HintHand() const = 0;
  // A lesson that shows merges is running (`isGuideStep`).
  virtual void SetLessonInProgress(bool on) = 0;
  virtual void LetBubblesAppear() = 0;
  // False while something holds the screen that a lesson must wait for (an evolution).
  virtual bool ReadyForLesson() const = 0;
  virtual bool HasChallengeButtons() const = 0;
  virtual void ShowChallengeButtons() = 0;

 protected:
  ~GuideHost() = default;
};

}  // namespace game
