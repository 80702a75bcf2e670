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
// assets/sounds/ (the name plus ".wav", e.g. "effectMerge" or "AnimalSounds12"), loaded on first
// use and kept as stored; each playing clip is one voice. The music is stored at the device's
// rate and plays as it is; the effects are converted as they play, so that neither the start
// nor memory pays for a converted copy. A missing clip is logged once and stays silent.
class SdlAudio : public engine::AudioOutput {
 public:
  static constexpr int kMaxVoices = 32;
  static constexpr int kRate = 44100;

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
  struct Samples {
    std::vector<int16_t> data;  // interleaved, 16-bit
    int channels = 2;
    int rate = 44100;
  };
  struct StreamDeleter {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
  };
  struct Voice {
    std::shared_ptr<const Samples> clip;
    // Converts the clip to the device's rate; none when it is stored at that rate.
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream;
    size_t frame = 0;  // next frame of the clip to mix or to feed the stream
    bool fed = false;  // a one-shot's last frame went into the stream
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
  // Up to `frames` device frames of the voice into `out`; fewer once it ends.
  int Pull(Voice& v, int16_t* out, int frames);

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec deviceFormat_{};
  std::map<std::string, std::shared_ptr<const Samples>> clips_;
  std::set<std::string> missing_;
  std::map<int, Voice> voices_;  // guarded by the device lock
  std::vector<int32_t> accum_;
  std::vector<int16_t> pulled_;
  int next_ = 1;
};

}  // namespace backend
