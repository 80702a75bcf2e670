/*
 * Animates a displayed number towards a target in per-frame steps. SetNumber stores the target and
 * switches rolling on, Update moves _transitionalNum from _originNum towards _targetNum, and
 * Finish lands on the exact target and disables the animator again.
 */
#include "game/state/FlickerCounter.h"

#include <cmath>
#include <utility>

#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"

namespace game {

void FlickerCounter::Start() {
  if (!_inited) Initialize();
}

void FlickerCounter::Initialize() {
  _text = GetComponent<engine::Text>();
  _animator = GetComponent<engine::Animator>();
  SetAnimatorEnabled(false);
  _inited = true;
}

void FlickerCounter::SetNumber(const BigNumber& num) {
  // A value may arrive before Start has run, so the lookup happens here too.
  if (!_inited) Initialize();
  if (_targetNum == StructBigNumber::MinusOne) {
    _targetNum = num;
    _timer = 0;
    _updating = false;
    SetAnimatorEnabled(false);
    Show(num.ToString());
    return;
  }
  if (_targetNum == num) return;
  if (_originNum != _targetNum) {  // a roll is under way
    _updating = false;
    // The first value is not copied into _originNum, so this branch also catches it up on the next
    // change.
    _originNum = _targetNum;
    Show(_targetNum.ToString());
  }
  _timer = 0;
  _targetNum = num;
  _transitionalNum = _originNum;
  _updating = true;
  SetAnimatorEnabled(true);
}

void FlickerCounter::Update() {
  if (!_updating) return;
  if (++_timer == FrameCount || _transitionalNum == _targetNum) {
    Finish();
    return;
  }
  const StructBigNumber diff = _targetNum - _originNum;
  const StructBigNumber step = diff / FrameCount;
  StructBigNumber increment;
  // Small gaps move by whole ones: 5 to 8 shows 6, 7, 8, then the next frame finishes.
  if (diff.units == 0 && std::fabs(static_cast<float>(diff.number)) < FrameCount) {
    increment = diff.number > 0 ? StructBigNumber::One : StructBigNumber::MinusOne;
  } else {
    // Jitter slows a rise and speeds up a fall: with Value() at 0.5, a step of 10 becomes 9.5 and
    // -10 becomes -10.5.
    StructBigNumber jitter = step * (0.1f * engine::Random::Value());
    if (!(step.number > 0)) jitter = -jitter;
    increment = step - jitter;
  }
  _transitionalNum = _transitionalNum + increment;
  // Jittered falls can pass the target before the last frame, so the overshoot is cut off here.
  if ((increment.number < 0 && _transitionalNum < _targetNum) ||
      (increment.number > 0 && _transitionalNum > _targetNum))
    _transitionalNum = _targetNum;
  Show(_transitionalNum.ToString());
}

void FlickerCounter::Finish() {
  _timer = 0;
  Show(_targetNum.ToString());
  _originNum = _targetNum;
  _updating = false;
  SetAnimatorEnabled(false);
}

void FlickerCounter::ShakeText() {
  if (shakeAnimation) shakeAnimation();
}

void FlickerCounter::Show(std::string text) {
  if (_text && _text->text() != text) _text->SetText(std::move(text));
}

void FlickerCounter::SetAnimatorEnabled(bool on) {
  if (_animator) _animator->SetEnabled(on);
}

}  // namespace game
