#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {
class Image;
}

namespace game {

class TwirlScripts;

// The full-screen mask of an era change: it darkens the screen before the interlude and clears
// over the new planet after it. While it shows it catches every tap.
class EvolveMask : public engine::Component {
 public:
  engine::Image* mask = nullptr;
  // The screen turns into the dark as the mask darkens, and turns back as it clears.
  TwirlScripts* twirl = nullptr;
  static constexpr float kTwirlDegrees = 240.0f;
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr float kClearTo = 0.3f;

  // Shows the mask and fades it to black; then `then`.
  void BeginEvolve(std::function<void()> then);
  // Runs `then`, fades the mask to 30 % and hides it; then `done`.
  void FinishEvolve(std::function<void()> then, std::function<void()> done);
  bool shown() const;
  void Update() override;

 private:
  engine::TweenId fade_ = 0;
};

}  // namespace game
