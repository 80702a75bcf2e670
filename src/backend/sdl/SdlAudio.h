#pragma once
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace backend {

// Sound through SDL_mixer: a clip name is a file under assets/sounds/ (the name plus ".wav" or
// ".ogg", e.g. "effectMerge" or "animal/12"), loaded on first use; each playing clip holds one
// mixer channel. A missing clip is logged once and stays silent.
class SdlAudio : public engine::AudioOutput {
 public:
  // nullptr when the sound device cannot be opened (logged).
  static std::unique_ptr<SdlAudio> Open();
  ~SdlAudio() override;

  int Play(const std::string& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

  // The app in the background: everything playing pauses, and only that resumes.
  void SetBackground(bool on);

 private:
  SdlAudio() = default;
  Mix_Chunk* Load(const std::string& clip);
  // The channel a voice still holds, or -1 once it finished and the channel moved on.
  int ChannelOf(int voice) const;

  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> missing_;
  std::map<int, int> voiceChannel_;
  std::vector<int> channelVoice_;
  std::vector<int> pausedByBackground_;
  int next_ = 1;
};

}  // namespace backend
