/*
 * Moves one free animal towards home by a whole multiple of its speed.
 */
#include "game/challenges/runner/MOvement.h"

#include "engine/Random.h"

namespace game::runner {

void MOvement::Step(float dt) {
  if (caught) return;
  z -= speed * dt * static_cast<float>(engine::Random::Range(1, 3));
}

}  // namespace game::runner
