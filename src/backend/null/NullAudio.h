#pragma once
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "engine/Backend.h"

namespace backend {

// Headless sound output: keeps the latest calls so that tests can see what would be heard. The
// record is bounded: a day of play makes millions of calls and nobody reads the old ones.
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

  static constexpr size_t kKeptCalls = 256;
  // Oldest first; the oldest go once there are more than kKeptCalls.
  std::deque<Call> calls;

 private:
  void Record(Call call);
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
