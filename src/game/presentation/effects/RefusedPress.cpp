/*
 * Shows the warning even without a button, then swings the button sideways around its resting
 * place with a tween tied to that button, so a repeated press can find and finish the earlier
 * shake.
 */
#include "game/presentation/effects/RefusedPress.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"

namespace game {

void RefusedPress::Answer(engine::Node* button, const std::string& warningKey) {
  if (MainHud* hud = MainHud::Instance()) hud->ShowWarning(LocalText(warningKey));
  if (!button) return;
  auto& tweens = engine::Engine::Instance().tweens();
  // A shake under way ends where it began before the next starts.
  tweens.Kill(button, true);
  const glm::vec3 home = button->localPosition;
  tweens.Value(0.0f, 1.0f, kSeconds,
               [button, home](float t) {
                 // Three full swings that fade to nothing: at t = 1/12 the offset is 10 * 11/12,
                 // about 9.2.
                 const float x = kAmplitude * std::sin(t * 6.0f * 3.14159265f) * (1.0f - t);
                 button->localPosition = home + glm::vec3(x, 0, 0);
               },
               button)
      .OnComplete([button, home] { button->localPosition = home; });
}

}  // namespace game
