/*
 * Imitates a sound device by bookkeeping alone: calls go into a bounded record, and looping voices
 * stay in a map from Play until Stop.
 */
#include "backend/null/NullAudio.h"

#include <utility>

namespace backend {

void NullAudio::Record(Call call) {
  // Makes room before adding, so with 256 calls kept the oldest goes and the size stays at 256.
  if (calls.size() >= kKeptCalls) calls.pop_front();
  calls.push_back(std::move(call));
}

int NullAudio::Play(const std::string& clip, float volume, bool loop) {
  Record({"play", clip, volume, loop});
  // A one-shot effect has no length here; only looping clips stay "playing".
  if (!loop) return next_++;
  voices_[next_] = {clip, volume, loop, false};
  return next_++;
}

void NullAudio::Stop(int voice) {
  auto it = voices_.find(voice);
  // The clip name is read before the erase invalidates the iterator. A stop is recorded even for a
  // one-shot or unknown voice, with an empty clip; the other voice calls ignore those.
  Record({"stop", it != voices_.end() ? it->second.clip : "", 0, false});
  voices_.erase(voice);
}

void NullAudio::Pause(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) {
    it->second.paused = true;
    Record({"pause", it->second.clip, it->second.volume, it->second.loop});
  }
}

void NullAudio::Resume(int voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) {
    it->second.paused = false;
    Record({"resume", it->second.clip, it->second.volume, it->second.loop});
  }
}

void NullAudio::SetVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) {
    it->second.volume = volume;
    Record({"volume", it->second.clip, volume, it->second.loop});
  }
}

bool NullAudio::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.paused;
}

}  // namespace backend
