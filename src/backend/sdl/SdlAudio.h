#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace backend {

// Sound through SDL's own audio device, mixed here: a clip name is a WAV file under
// assets/sounds/ (the name plus ".wav", e.g. "effectMerge" or "AnimalSounds12"), loaded and
// converted to the device's format on first use; each playing clip is one voice. A missing clip
// is logged once and stays silent.
class SdlAudio : public engine::AudioOutput {
 public:
  static constexpr int kMaxVoices = 32;

  // nullptr when the sound device cannot be opened (logged).
  static std::unique_ptr<SdlAudio> Open();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  int Play(const std::string& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

  // The app in the background: everything playing pauses, and only that resumes.
  void SetBackground(bool on);

 private:
  using Samples = std::vector<int16_t>;  // interleaved stereo at the device's rate
  struct Voice {
    std::shared_ptr<const Samples> clip;
    size_t frame = 0;
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
    bool background = false;  // paused by SetBackground
    bool done = false;
  };

  SdlAudio() = default;
  std::shared_ptr<const Samples> Load(const std::string& clip);
  static void Callback(void* self, Uint8* stream, int len);
  void Mix(int16_t* out, int frames);

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec deviceFormat_{};
  std::map<std::string, std::shared_ptr<const Samples>> clips_;
  std::set<std::string> missing_;
  std::map<int, Voice> voices_;  // guarded by the device lock
  std::vector<int32_t> accum_;
  int next_ = 1;
};

}  // namespace backend
