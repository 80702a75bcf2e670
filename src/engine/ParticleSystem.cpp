/*
 * Runs a playback clock that ends or wraps at the duration.
 */
#include "engine/ParticleSystem.h"

#include "engine/Time.h"

namespace engine {

void ParticleSystem::Play() {
  playing_ = true;
  paused_ = false;
  time_ = 0;
}

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  if (!playing_ || paused_) return;
  time_ += Time::deltaTime;
  if (time_ >= duration) {
    // Subtracting keeps the overshoot: 1.05 in a 1.0 loop continues at 0.05.
    if (loop)
      time_ -= duration;
    else
      playing_ = false;
  }
}

}  // namespace engine
