/*
 * Plays WAV clips by mixing voices on SDL's audio thread. Play fetches the clip's samples through
 * Load, which reads each file once, and puts a voice into voices_; from then on SDL asks Callback
 * for sound, Mix adds up the voices and Pull supplies each one's next frames. Voices are shared
 * between the two threads, so the public calls touch them only under DeviceLock. The audio thread
 * merely marks a voice as done, and the next Play that gets as far as the lock removes it.
 */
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
  // A copy would unlock the device a second time.
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID d_;
};
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
  if (!SdlLibraries::Instance().ready() || !SdlLibraries::Instance().StartAudio()) return nullptr;
  // Made before the device is opened, because its address is what the callback receives.
  std::unique_ptr<SdlAudio> a(new SdlAudio());
  SDL_AudioSpec want{};
  want.freq = kRate;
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
  // SDL opens devices paused, so the callback first runs here, once device_ and deviceFormat_ are
  // set.
  SDL_PauseAudioDevice(a->device_, 0);
  return a;
}

SdlAudio::~SdlAudio() {
  // Closed before the members are destroyed, since the callback reads voices_ and the mixing
  // buffers until then.
  if (device_) SDL_CloseAudioDevice(device_);
  SdlLibraries::Instance().StopAudio();
}

// Returns null when the clip cannot be had. Failed names go into missing_, so a sound asked for
// repeatedly is looked up and logged once. The callback uses neither clips_ nor missing_, so no
// lock is held while a file is read.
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
      // Only the sample format changes here; rate and channels change as the clip plays.
      SDL_AudioCVT cvt{};
      if (SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_S16SYS,
                            fileFormat.channels, fileFormat.freq) >= 0) {
        // The conversion works in place, so the buffer must hold its largest stage: 8-bit samples
        // double in size when they become 16-bit.
        std::vector<Uint8> work(static_cast<size_t>(len) * std::max(cvt.len_mult, 1));
        std::memcpy(work.data(), buf, len);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
          // len_cvt is filled in by the conversion alone; without one the length is still that of
          // the file.
          const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(len);
          auto samples = std::make_shared<Samples>();
          samples->channels = std::max<int>(fileFormat.channels, 1);
          samples->rate = fileFormat.freq;
          samples->data.resize(static_cast<size_t>(bytes) / sizeof(int16_t));
          std::memcpy(samples->data.data(), work.data(), samples->data.size() * sizeof(int16_t));
          SDL_FreeWAV(buf);
          // The map and the voices playing the clip share these samples.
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
  // A frame is two 16-bit samples, four bytes: 4096 bytes are 1024 frames.
  static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<int16_t*>(stream), len / 4);
}

// Writes interleaved stereo and returns the frames written. Fewer than asked for tells Mix that
// the voice has ended, so a looping voice has to wrap inside this call.
int SdlAudio::Pull(Voice& v, int16_t* out, int frames) {
  const Samples& s = *v.clip;
  const size_t total = s.data.size() / static_cast<size_t>(s.channels);
  if (!v.stream) {
    // At the device's rate already (the music): mono plays on both sides.
    const bool mono = s.channels == 1;
    int f = 0;
    while (f < frames) {
      if (v.frame >= total) {
        // An empty clip would otherwise loop here forever and hold up the audio thread.
        if (!v.loop || total == 0) break;
        v.frame = 0;
      }
      // Copies up to the clip's end at most: asked for 1024 frames with 300 left, a loop takes
      // 300, wraps and takes 724 from the start.
      const size_t n = std::min<size_t>(frames - f, total - v.frame);
      const int16_t* in = s.data.data() + v.frame * s.channels;
      for (size_t i = 0; i < n; ++i) {
        out[(f + i) * 2] = in[mono ? i : i * 2];
        out[(f + i) * 2 + 1] = in[mono ? i : i * 2 + 1];
      }
      v.frame += n;
      f += static_cast<int>(n);
    }
    return f;
  }
  const int want = frames * 2 * static_cast<int>(sizeof(int16_t));
  // Feed the converter a little ahead of what the device takes; a loop runs on into its start.
  constexpr size_t kChunk = 1024;
  while (SDL_AudioStreamAvailable(v.stream.get()) < want && !v.fed && total > 0) {
    if (v.frame >= total) {
      if (!v.loop) {
        // Releases the tail the converter holds back while waiting for more input. After that fed
        // stops further feeding and later calls only drain it.
        SDL_AudioStreamFlush(v.stream.get());
        v.fed = true;
        break;
      }
      v.frame = 0;
    }
    const size_t n = std::min(kChunk, total - v.frame);
    if (SDL_AudioStreamPut(v.stream.get(), s.data.data() + v.frame * s.channels,
                           static_cast<int>(n * s.channels * sizeof(int16_t))) != 0)
      break;
    v.frame += n;
  }
  const int got = SDL_AudioStreamGet(v.stream.get(), out, want);
  // An error from the stream counts as no frames, which ends the voice.
  return got > 0 ? got / static_cast<int>(2 * sizeof(int16_t)) : 0;
}

void SdlAudio::Mix(int16_t* out, int frames) {
  // Sums are kept in int, so loud voices together cannot overflow before the clamp at the end.
  accum_.assign(static_cast<size_t>(frames) * 2, 0);
  pulled_.resize(static_cast<size_t>(frames) * 2);
  for (auto& [id, v] : voices_) {
    // A skipped voice is not pulled, so it keeps its place and goes on from there.
    if (v.paused || v.background || v.done) continue;
    // Volume as a whole number of 256ths: 0.5 gives 128, which turns a sample of 1000 into 500.
    const int gain = static_cast<int>(std::lround(std::clamp(v.volume, 0.0f, 1.0f) * 256));
    const int n = Pull(v, pulled_.data(), frames);
    for (int i = 0; i < n * 2; ++i) accum_[i] += pulled_[i] * gain / 256;
    // Marked and not erased, because the loop is still walking the map.
    if (n < frames) v.done = true;
  }
  // Two samples of 30000 add up to 60000 and are held at 32767, where a plain cast would wrap to a
  // negative value.
  for (size_t i = 0; i < accum_.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(accum_[i], -32768, 32767));
}

// Returns the id the other calls take, or -1 when nothing will be heard.
int SdlAudio::Play(const std::string& clip, float volume, bool loop) {
  auto samples = Load(clip);
  if (!samples) return -1;
  Voice v;
  // Mono and stereo at the device's rate are copied directly by Pull; other clips need a converter
  // of their own, which keeps state between calls.
  if (samples->channels > 2 || samples->rate != deviceFormat_.freq) {
    v.stream.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(samples->channels), samples->rate, AUDIO_S16SYS, 2,
                                      deviceFormat_.freq));
    if (!v.stream) {
      engine::Log("sound: cannot convert " + clip + ": " + SDL_GetError());
      return -1;
    }
  }
  v.clip = std::move(samples);
  v.volume = volume;
  v.loop = loop;
  // Taken only after loading and setting up the converter, so that slow work does not stall the
  // sound.
  DeviceLock lock(device_);
  // Finished voices go first, so they do not count towards kMaxVoices.
  std::erase_if(voices_, [](auto& kv) { return kv.second.done; });
  if (static_cast<int>(voices_.size()) >= kMaxVoices) return -1;  // too much at once: this one is not heard
  const int id = next_++;
  voices_[id] = std::move(v);
  return id;
}

void SdlAudio::Stop(int voice) {
  DeviceLock lock(device_);
  // An id that has already gone is ignored. The lock keeps the callback from using the voice while
  // it is destroyed.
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
  // Stored as given; Mix limits it to 0..1 and applies it from the next block.
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool SdlAudio::IsPlaying(int voice) const {
  DeviceLock lock(device_);
  auto it = voices_.find(voice);
  // A paused voice counts as not playing though it still exists and can be resumed.
  return it != voices_.end() && !it->second.done && !it->second.paused && !it->second.background;
}

void SdlAudio::SetBackground(bool on) {
  DeviceLock lock(device_);
  // Kept apart from paused, so a voice the game paused stays paused when the background flag is
  // lifted.
  for (auto& [id, v] : voices_) v.background = on;
}

}  // namespace backend
