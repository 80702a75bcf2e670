/*
 * Recomputes the end height every frame from the current ceiling, then places the prompt on its
 * eased path below that end.
 */
#include "game/presentation/effects/PromptRise.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Time.h"
#include "game/presentation/MainHud.h"

namespace game {

void PromptRise::Update() {
  elapsed_ = std::min(elapsed_ + engine::Time::deltaTime, seconds);
  engine::Node* self = node();
  const float base = self->parent() ? self->parent()->WorldPosition().y : 0.0f;
  const float x = self->WorldPosition().x;
  const glm::vec2 size = self->rect.sizeDelta;
  float end = rise;
  if (MainHud* hud = MainHud::Instance())
    end = std::min(end, hud->FloatCeiling(x - size.x / 2, x + size.x / 2, true) - clearance - size.y / 2 - base);
  const float k = seconds > 0 ? elapsed_ / seconds : 1.0f;
  const float eased = 1 - (1 - k) * (1 - k);
  // A lower ceiling shifts the whole path: halfway through, eased is 0.75, so a rise of 120 gives
  // 90 with end 120 and 50 with end 80.
  self->localPosition.y = end - rise + rise * eased;
}

}  // namespace game
