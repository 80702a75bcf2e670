#include "backend/null/NullAudio.h"

namespace backend {

int NullAudio::Play(const std::string& clip, float volume, bool loop) {
  calls.push_back({"play", clip, volume, loop});
  // A one-shot effect has no length here; only looping clips stay "playing".
  if (!loop) return next_++;
  voices_[next_] = {clip, volume, loop, false};
  return next_++;
}

void NullAudio::Stop(int voice) {
  auto it = voices_.find(voice);
  calls.push_back({"stop", it != voices_.end() ? it->second.clip : "", 0, false});
  voices_.erase(voice);
}

void NullAudio::Pause(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) {
    it->second.paused = true;
    calls.push_back({"pause", it->second.clip, it->second.volume, it->second.loop});
  }
}

void NullAudio::Resume(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) {
    it->second.paused = false;
    calls.push_back({"resume", it->second.clip, it->second.volume, it->second.loop});
  }
}

void NullAudio::SetVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) {
    it->second.volume = volume;
    calls.push_back({"volume", it->second.clip, volume, it->second.loop});
  }
}

bool NullAudio::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.paused;
}

}  // namespace backend
