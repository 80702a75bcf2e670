#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

class Graphic;
class CanvasGroup;
class Image;

// The running tweens, stepped once a frame after the routines.
class Tweens {
 public:
  Tween& Value(float from, float to, float duration, std::function<void(float)> set, Node* target = nullptr);
  Tween& MoveLocal(Node* n, glm::vec3 to, float duration);
  Tween& Move(Node* n, glm::vec3 worldTo, float duration);
  Tween& Scale(Node* n, glm::vec3 to, float duration);
  Tween& RotateLocal(Node* n, glm::vec3 eulerTo, float duration);
  Tween& Fade(Graphic* g, float to, float duration);
  Tween& Fade(CanvasGroup* g, float to, float duration);
  Tween& Fill(Image* img, float to, float duration);
  // Calls `fn` after `seconds` (a tween with nothing to move).
  Tween& DelayedCall(float seconds, std::function<void()> fn, Node* target = nullptr);

  // Stops tweens without their callbacks, or jumps them to the end and calls them.
  void Kill(TweenId id, bool complete = false);
  int Kill(Node* target, bool complete = false);
  void KillAll();
  void Pause(TweenId id, bool paused = true);
  bool IsActive(TweenId id) const;
  int Count() const;

  void Step(float dt, float unscaledDt);

 private:
  Tween& Add(Node* target, float duration, Tween::Apply apply);
  Tween* Get(TweenId id) const;

  std::vector<std::unique_ptr<Tween>> tweens_;
  TweenId next_ = 1;
};

}  // namespace engine
