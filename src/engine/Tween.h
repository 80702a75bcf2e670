#pragma once
#include <cstdint>
#include <functional>

#include "engine/Ease.h"
#include "engine/Handle.h"

namespace engine {

class Node;
using TweenId = uint64_t;

// One running animation of a value from 0 to 1 over its duration. Built through Tweens and
// configured by chaining; the target node, when given, ends the tween if it goes away.
class Tween {
 public:
  using Apply = std::function<void(float eased)>;

  Tween(TweenId id, Node* target, float duration, Apply apply);

  TweenId id() const { return id_; }
  Tween& SetEase(Ease e) { ease_ = e; return *this; }
  Tween& SetDelay(float seconds) { delay_ = seconds; return *this; }
  // -1 loops forever; yoyo plays every second loop backwards.
  Tween& SetLoops(int loops, bool yoyo = false) { loops_ = loops; yoyo_ = yoyo; return *this; }
  Tween& SetUnscaled(bool on = true) { unscaled_ = on; return *this; }
  Tween& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
  Tween& SetId(int group) { group_ = group; return *this; }

  Node* target() const { return target_.get(); }
  int group() const { return group_; }
  bool paused = false;

 private:
  friend class Tweens;
  // False once the tween has finished.
  bool Advance(float dt, float unscaledDt);
  void Finish();

  TweenId id_;
  Handle<Node> target_;
  bool hasTarget_;
  float duration_;
  Apply apply_;
  Ease ease_ = Ease::OutQuad;
  float delay_ = 0;
  float elapsed_ = 0;
  int loops_ = 1;
  int loopIndex_ = 0;
  bool yoyo_ = false;
  bool unscaled_ = false;
  bool done_ = false;
  int group_ = 0;
  std::function<void()> onComplete_;
};

}  // namespace engine
