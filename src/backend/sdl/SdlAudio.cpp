#include "backend/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "backend/sdl/SdlLibraries.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace backend {

namespace {
constexpr int kChannels = 32;
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
  if (!SdlLibraries::Instance().ready() || !SdlLibraries::Instance().StartAudio()) return nullptr;
  std::unique_ptr<SdlAudio> a(new SdlAudio());
  Mix_AllocateChannels(kChannels);
  a->channelVoice_.assign(kChannels, 0);
  return a;
}

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  SdlLibraries::Instance().StopAudio();
}

Mix_Chunk* SdlAudio::Load(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  if (missing_.count(clip)) return nullptr;
  // Clip names come from game code and scenes: keep them inside the sounds folder.
  const bool safe = !clip.empty() && clip.find("..") == std::string::npos && clip.front() != '/';
  const auto base = engine::Resources::AssetsDir() / "sounds";
  std::error_code ec;
  for (const char* ext : {".wav", ".ogg"}) {
    if (!safe) break;
    const auto file = base / (clip + ext);
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    if (Mix_Chunk* c = Mix_LoadWAV(file.c_str())) return chunks_[clip] = c;
    engine::Log("sound: cannot read " + file.string() + ": " + Mix_GetError());
  }
  engine::Log("sound: no clip " + clip);
  missing_.insert(clip);
  return nullptr;
}

int SdlAudio::ChannelOf(int voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return -1;
  return channelVoice_[it->second] == voice ? it->second : -1;
}

int SdlAudio::Play(const std::string& clip, float volume, bool loop) {
  Mix_Chunk* c = Load(clip);
  if (!c) return -1;
  const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0 || ch >= kChannels) return -1;  // every channel busy: this one is not heard
  Mix_Volume(ch, MixVolume(volume));
  const int voice = next_++;
  // The channel's earlier voice, if any, has finished.
  std::erase_if(voiceChannel_, [&](auto& kv) { return kv.second == ch; });
  voiceChannel_[voice] = ch;
  channelVoice_[ch] = voice;
  return voice;
}

void SdlAudio::Stop(int voice) {
  if (const int ch = ChannelOf(voice); ch >= 0) {
    Mix_HaltChannel(ch);
    channelVoice_[ch] = 0;
  }
  voiceChannel_.erase(voice);
}

void SdlAudio::Pause(int voice) {
  if (const int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudio::Resume(int voice) {
  if (const int ch = ChannelOf(voice); ch >= 0 && std::find(pausedByBackground_.begin(), pausedByBackground_.end(), ch) == pausedByBackground_.end())
    Mix_Resume(ch);
}

void SdlAudio::SetVolume(int voice, float volume) {
  if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) const {
  const int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

void SdlAudio::SetBackground(bool on) {
  if (on) {
    pausedByBackground_.clear();
    for (int ch = 0; ch < kChannels; ++ch)
      if (Mix_Playing(ch) && !Mix_Paused(ch)) {
        Mix_Pause(ch);
        pausedByBackground_.push_back(ch);
      }
  } else {
    for (int ch : pausedByBackground_) Mix_Resume(ch);
    pausedByBackground_.clear();
  }
}

}  // namespace backend
