/*
 * Draws a new wait from the two bounds on each call.
 */
#include "game/presentation/RandomSounds.h"

#include "engine/Random.h"

namespace game {

float RandomSounds::RandomTime() const { return engine::Random::Range(min, max); }

}  // namespace game
