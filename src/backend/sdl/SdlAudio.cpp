#include "backend/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "backend/sdl/SdlLibraries.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace backend {

namespace {
// Holds the device lock for a scope: the mixing callback runs on SDL's audio thread.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID d) : d_(d) { SDL_LockAudioDevice(d_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(d_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID d_;
};
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
  if (!SdlLibraries::Instance().ready() || !SdlLibraries::Instance().StartAudio()) return nullptr;
  std::unique_ptr<SdlAudio> a(new SdlAudio());
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudio::Callback;
  want.userdata = a.get();
  // SDL converts to whatever the device really takes; the mix stays 16-bit stereo.
  a->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &a->deviceFormat_, 0);
  if (a->device_ == 0) {
    engine::Log(std::string("sound: cannot open the sound device: ") + SDL_GetError());
    SdlLibraries::Instance().StopAudio();
    return nullptr;
  }
  SDL_PauseAudioDevice(a->device_, 0);
  return a;
}

SdlAudio::~SdlAudio() {
  if (device_) SDL_CloseAudioDevice(device_);
  SdlLibraries::Instance().StopAudio();
}

std::shared_ptr<const SdlAudio::Samples> SdlAudio::Load(const std::string& clip) {
  if (auto it = clips_.find(clip); it != clips_.end()) return it->second;
  if (missing_.count(clip)) return nullptr;
  // Clip names come from game code and scenes: keep them inside the sounds folder.
  const bool safe = !clip.empty() && clip.find("..") == std::string::npos && clip.front() != '/';
  const auto file = engine::Resources::AssetsDir() / "sounds" / (clip + ".wav");
  std::error_code ec;
  if (safe && std::filesystem::is_regular_file(file, ec)) {
    SDL_AudioSpec fileFormat{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV(file.c_str(), &fileFormat, &buf, &len)) {
      SDL_AudioCVT cvt{};
      if (SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_S16SYS, 2, deviceFormat_.freq) >= 0) {
        std::vector<Uint8> work(static_cast<size_t>(len) * std::max(cvt.len_mult, 1));
        std::memcpy(work.data(), buf, len);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
          const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(len);
          auto samples = std::make_shared<Samples>(static_cast<size_t>(bytes) / sizeof(int16_t));
          std::memcpy(samples->data(), work.data(), samples->size() * sizeof(int16_t));
          SDL_FreeWAV(buf);
          return clips_[clip] = std::move(samples);
        }
      }
      SDL_FreeWAV(buf);
    }
    engine::Log("sound: cannot read " + file.string() + ": " + SDL_GetError());
  } else {
    engine::Log("sound: no clip " + clip);
  }
  missing_.insert(clip);
  return nullptr;
}

void SdlAudio::Callback(void* self, Uint8* stream, int len) {
  static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<int16_t*>(stream), len / 4);
}

void SdlAudio::Mix(int16_t* out, int frames) {
  accum_.assign(static_cast<size_t>(frames) * 2, 0);
  for (auto& [id, v] : voices_) {
    if (v.paused || v.background || v.done) continue;
    const Samples& s = *v.clip;
    const size_t total = s.size() / 2;
    const int gain = static_cast<int>(std::lround(std::clamp(v.volume, 0.0f, 1.0f) * 256));
    for (int f = 0; f < frames; ++f) {
      if (v.frame >= total) {
        if (!v.loop || total == 0) {
          v.done = true;
          break;
        }
        v.frame = 0;
      }
      accum_[f * 2] += s[v.frame * 2] * gain / 256;
      accum_[f * 2 + 1] += s[v.frame * 2 + 1] * gain / 256;
      ++v.frame;
    }
  }
  for (size_t i = 0; i < accum_.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(accum_[i], -32768, 32767));
}

int SdlAudio::Play(const std::string& clip, float volume, bool loop) {
  auto samples = Load(clip);
  if (!samples) return -1;
  DeviceLock lock(device_);
  std::erase_if(voices_, [](auto& kv) { return kv.second.done; });
  if (static_cast<int>(voices_.size()) >= kMaxVoices) return -1;  // too much at once: this one is not heard
  const int id = next_++;
  Voice v;
  v.clip = std::move(samples);
  v.volume = volume;
  v.loop = loop;
  voices_[id] = std::move(v);
  return id;
}

void SdlAudio::Stop(int voice) {
  DeviceLock lock(device_);
  voices_.erase(voice);
}

void SdlAudio::Pause(int voice) {
  DeviceLock lock(device_);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SdlAudio::Resume(int voice) {
  DeviceLock lock(device_);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void SdlAudio::SetVolume(int voice, float volume) {
  DeviceLock lock(device_);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool SdlAudio::IsPlaying(int voice) const {
  DeviceLock lock(device_);
  auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.done && !it->second.paused && !it->second.background;
}

void SdlAudio::SetBackground(bool on) {
  DeviceLock lock(device_);
  for (auto& [id, v] : voices_) v.background = on;
}

}  // namespace backend
