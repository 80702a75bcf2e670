/*
 * Drives one voice of the engine's audio output through its handle, voice_, where a negative value
 * means none; without an output the calls reach no sound.
 */
#include "engine/AudioSource.h"

#include "engine/Engine.h"

namespace engine {

void AudioSource::SetVolume(float v) {
  volume_ = v;
  // The volume is kept even while muted, so a later Play without mute uses it.
  if (auto* a = Engine::Instance().audio(); a && voice_ >= 0) a->SetVolume(voice_, mute ? 0.0f : v);
}

void AudioSource::Play() {
  auto* a = Engine::Instance().audio();
  if (!a || clip.empty()) return;
  // Stop the earlier voice first, or its handle would be lost while it still sounds.
  if (voice_ >= 0) a->Stop(voice_);
  voice_ = a->Play(clip, mute ? 0.0f : volume_, loop);
}

void AudioSource::Stop() {
  if (auto* a = Engine::Instance().audio(); a && voice_ >= 0) a->Stop(voice_);
  voice_ = -1;
}

void AudioSource::Pause() {
  if (auto* a = Engine::Instance().audio(); a && voice_ >= 0) a->Pause(voice_);
}

void AudioSource::UnPause() {
  if (auto* a = Engine::Instance().audio(); a && voice_ >= 0) a->Resume(voice_);
}

bool AudioSource::isPlaying() const {
  auto* a = Engine::Instance().audio();
  return a && voice_ >= 0 && a->IsPlaying(voice_);
}

}  // namespace engine
