#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "game/state/BigNumber.h"
#include "game/state/StructBigNumber.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

// Rolls the number shown by a text (the HUD's coin and diamond counters) towards a new value
// over FrameCount frames.
class FlickerCounter : public engine::Component {
 public:
  int32_t FrameCount = 15;
  // Restarts the optional shake clip; empty when there is none.
  std::function<void()> shakeAnimation;

  void Start() override;
  void Update() override;

  // Finds the text and the animator on its own node and disables the animator.
  void Initialize();
  // The first value is shown at once; later ones roll from the value shown last.
  void SetNumber(const BigNumber& num);
  void ShakeText();

  bool updating() const { return _updating; }

 private:
  void Show(std::string text);
  void SetAnimatorEnabled(bool on);
  void Finish();

  StructBigNumber _originNum;
  StructBigNumber _transitionalNum;
  StructBigNumber _targetNum = StructBigNumber::MinusOne;  // never set
  int32_t _timer = 0;
  engine::Text* _text = nullptr;
  engine::Animator* _animator = nullptr;  // enabled only while rolling
  bool _updating = false;
  bool _inited = false;
};

}  // namespace game
