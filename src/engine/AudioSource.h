#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {

// Plays one clip at a time through the engine's sound output.
class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  bool mute = false;

  float volume() const { return volume_; }
  void SetVolume(float v);
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;

  void OnDestroy() override { Stop(); }

 private:
  int voice_ = -1;
  float volume_ = 1.0f;
};

}  // namespace engine
