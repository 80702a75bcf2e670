/*
 * Advances one animation through delay, loops and completion, passing eased progress to its apply
 * function.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

Tween::Tween(TweenId id, Node* target, float duration, Apply apply)
    : id_(id), target_(target), hasTarget_(target != nullptr), duration_(std::max(duration, 0.0f)), apply_(std::move(apply)) {}

bool Tween::Advance(float dt, float unscaledDt) {
  if (done_) return false;
  // A lost target ends the tween without a last apply or the completion callback.
  if (hasTarget_ && !target_) return done_ = true, false;
  if (paused) return true;
  float step = unscaled_ ? unscaledDt : dt;
  if (delay_ > 0) {
    delay_ -= step;
    if (delay_ > 0) return true;
    // Time beyond the delay counts: 0.1 left and a step of 0.25 puts 0.15 into the animation.
    step = -delay_;
    delay_ = 0;
  }
  elapsed_ += step;
  while (true) {
    const bool backwards = yoyo_ && (loopIndex_ % 2 == 1);
    if (duration_ <= 0 || elapsed_ < duration_) {
      float t = duration_ <= 0 ? 1.0f : elapsed_ / duration_;
      apply_(Evaluate(ease_, backwards ? 1.0f - t : t));
      if (duration_ > 0) return true;
    }
    apply_(Evaluate(ease_, backwards ? 0.0f : 1.0f));
    ++loopIndex_;
    if (loops_ >= 0 && loopIndex_ >= loops_) {
      Finish();
      return false;
    }
    elapsed_ -= duration_;
    // Zero-length loops run one per call; otherwise an endless one would never return.
    if (duration_ <= 0) return true;
  }
}

void Tween::Finish() {
  done_ = true;
  if (onComplete_) {
    // Moved out first so the callback cannot run twice.
    auto fn = std::move(onComplete_);
    onComplete_ = nullptr;
    fn();
  }
}

}  // namespace engine
