#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace backend {

// Headless sound output: keeps every call so that tests can see what would be heard.
class NullAudio : public engine::AudioOutput {
 public:
  struct Call {
    std::string op;  // "play", "stop", "pause", "resume", "volume"
    std::string clip;
    float volume;
    bool loop;
  };
  int Play(const std::string& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

  std::vector<Call> calls;

 private:
  struct Voice {
    std::string clip;
    float volume;
    bool loop;
    bool paused;
  };
  std::map<int, Voice> voices_;
  int next_ = 1;
};

}  // namespace backend
