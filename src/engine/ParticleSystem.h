#pragma once
#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// An effect that plays for its duration (or loops); the front end draws sparkles while it plays.
class ParticleSystem : public Component {
 public:
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  Color color{1, 0.9f, 0.4f, 1};
  int count = 12;

  void Play();
  void Stop() { playing_ = false; }
  void Pause() { paused_ = true; }
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }

  void Start() override;
  void Update() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
};

}  // namespace engine
