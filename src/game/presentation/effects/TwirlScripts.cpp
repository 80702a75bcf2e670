/*
 * Publishes the twirl's rotation and its packed centre and radius to shared screen-effect state on
 * each late update, and clears that state on disable.
 */
#include "game/presentation/effects/TwirlScripts.h"

#include <cmath>

#include "engine/ScreenEffects.h"

namespace game {

void TwirlScripts::LateUpdate() {
  const float a = glm::radians(angle);
  const float c = std::cos(a), s = std::sin(a);
  engine::ScreenEffects::Twirl t;
  // glm takes columns, so this is the usual rotation with columns (c, s) and (-s, c).
  t.rotation = glm::mat2(c, s, -s, c);
  t.centerRadius = {center.x, center.y, radius.x, radius.y};
  engine::ScreenEffects::twirl = t;
}

void TwirlScripts::OnDisable() { engine::ScreenEffects::twirl.reset(); }

}  // namespace game
