/*
 * Plays the game's sound effects and its background music, each under its own saved setting. The
 * effect methods end in PlayEffect, some passing first through a check for a showing ad or through
 * a short lowering of the music. Music runs on a single audio source, and mCate remembers which
 * track it carries. One instance lives across scene loads, and the static calls reach it through
 * Instance, doing nothing when there is none.
 */
#include "game/presentation/SoundManager.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "game/state/GameFlags.h"
#include "game/state/Global.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/VariablesEnums.h"

namespace game {

namespace {

// A static inside a function is built on first use, so the handle does not depend on the start-up
// order of other globals.
engine::Handle<SoundManager>& Current() {
  static engine::Handle<SoundManager> instance;
  return instance;
}

constexpr float kDuckedVolume = 0.2f;
constexpr float kDuckSeconds = 2.0f;

}  // namespace

SoundManager* SoundManager::Instance() { return Current().get(); }

std::vector<std::string> SoundManager::DefaultAnimalSounds() {
  std::vector<std::string> clips;
  // Level 1 goes to index 0, which is why SoundAnimal subtracts one.
  for (size_t level = 1; level <= Global::AnimalNames.size(); ++level) clips.push_back("AnimalSounds" + std::to_string(level));
  return clips;
}

void SoundManager::Awake() {
  // A scene loaded again may bring a second manager; it removes its own node and leaves the first
  // one, with its music, untouched.
  if (SoundManager* first = Instance(); first && first != this) {
    node()->Destroy();
    return;
  }
  Current() = this;
  engine::Engine::Instance().DontDestroyOnLoad(node());
  bgm = GetComponent<engine::AudioSource>();
  if (!bgm) {
    // Without a source the music operations would have nothing to drive.
    engine::Log("SoundManager: no audio source on " + node()->name() + ", adding one");
    bgm = node()->AddComponent<engine::AudioSource>();
    // Only the source added here is set to loop; one already on the node keeps its own setting.
    bgm->loop = true;
  }
  // The source starts on the main music so that the first PlayBGM(Main) has a clip to play.
  if (bgm->clip.empty()) bgm->clip = ClipOf(mCate);
}

void SoundManager::OnDestroy() {
  // A duplicate removed in Awake also gets here and must not clear the surviving instance.
  if (Instance() == this) Current() = nullptr;
}

// Only a stored 1 means on. The setting is read at each call, so a change counts from the next
// sound.
bool SoundManager::EffectsOn() { return ManagerUserInfo::GetIntDataByKey("SoundEffect") == 1; }

bool SoundManager::MusicOn() { return ManagerUserInfo::GetIntDataByKey("SoundMusic") == 1; }

void SoundManager::PlayEffect(const std::string& clip) {
  if (!EffectsOn() || clip.empty()) return;
  // Without an audio output the effect is silently dropped.
  if (auto* out = engine::Engine::Instance().audio()) out->Play(clip, VariablesEnums::VolumeSoundPlayer, false);
}

void SoundManager::PlayEffectOutsideAd(const std::string& clip) {
  if (GameFlags::isAd) return;
  PlayEffect(clip);
}

void SoundManager::DuckMusicAndPlay(const std::string& clip) {
  // With effects off the music keeps its volume, as there is nothing to make room for.
  if (!EffectsOn()) return;
  if (bgm) {
    bgm->SetVolume(kDuckedVolume);
    StartRoutine(BGMVolume());
  }
  PlayEffect(clip);
}

void SoundManager::SoundPayCash() { PlayEffectOutsideAd(effectPayCash); }
void SoundManager::SoundOnRoad() { PlayEffectOutsideAd(effectOnRoad); }
void SoundManager::SoundOnRoadReward() { PlayEffectOutsideAd(effectOnRoadReward); }
// A merge that unlocks an animal plays the unlock sound in place of the merge sound, not on top of
// it.
void SoundManager::SoundMerge(bool unlock) { PlayEffect(unlock ? effectUnlock : effectMerge); }
void SoundManager::SoundLevelUp() { PlayEffect(effectLevelUp); }
void SoundManager::SoundLocationSwitch() { PlayEffect(effectLocationSwitch); }
void SoundManager::SoundUIClick() { PlayEffect(effectUIClick); }
void SoundManager::SoundUIOpen() { PlayEffect(effectUIOpen); }
void SoundManager::SoundUIQuit() { PlayEffect(effectUIQuit); }

// Static, so that callers need not check whether a sound manager exists.
void SoundManager::PlayUIQuit() {
  if (SoundManager* sound = Instance()) sound->SoundUIQuit();
}

void SoundManager::SoundBoxOpen() { PlayEffectOutsideAd(effecBoxOpen); }
void SoundManager::SoundRewardClaim() { PlayEffect(effectRewardClaim); }
void SoundManager::SoundCurrencyExchange() { PlayEffect(effectCurrencyExchange); }

void SoundManager::SoundAnimal(int level) {
  // Valid levels run from 1 to the list's size; level 0 or one past the end is logged and stays
  // silent.
  if (level < 1 || level > static_cast<int>(AnimalSounds.size())) {
    engine::Log("SoundManager: no animal sound for level " + std::to_string(level));
    return;
  }
  PlayEffect(AnimalSounds[level - 1]);
}

void SoundManager::SoundBalloonShow() { PlayEffect(effectBallonShow); }
void SoundManager::SoundLassoCatch() { PlayEffect(taozhong); }
void SoundManager::SoundSpecialCatch() { PlayEffect(special); }
void SoundManager::SoundLassoThrow() { PlayEffect(reng); }
void SoundManager::Soundwin() { DuckMusicAndPlay(win); }
void SoundManager::Soundlost() { DuckMusicAndPlay(lost); }

// The result refers to a member string, so it is valid only while this manager lives. Categories
// without a case, the main one included, get the main music.
const std::string& SoundManager::ClipOf(BGMCate cate) const {
  switch (cate) {
    case BGMCate::SpeedUp:
      return bgm_SpeedUp;
    case BGMCate::SubbleUpAnimal:
      return bgm_Subble;
    case BGMCate::RescueAnimal:
      return bgm_Rescue;
    case BGMCate::CaptureAnimal:
      return bgm_Capture;
    default:
      return bgm_Main;
  }
}

void SoundManager::ResumeBGM() {
  // Passing the current category takes the restart branch of PlayBGM, so the track begins again
  // from its start.
  if (SoundManager* s = Instance()) s->PlayBGM(s->mCate);
}

void SoundManager::PlayBGM(BGMCate _cate) {
  // With music off this returns before mCate changes, so the requested category is not remembered.
  if (!MusicOn() || !bgm) return;
  if (_cate != mCate) {
    // A change from Main to SpeedUp stops the source, then swaps category and clip together, so
    // mCate keeps naming the loaded clip.
    bgm->Stop();
    mCate = _cate;
    bgm->clip = ClipOf(_cate);
    bgm->Play();
  } else if (!bgm->clip.empty()) {
    bgm->Play();  // Play restarts the clip from its start
  }
}

// Brings the source in line with the music setting without changing the track.
void SoundManager::SoundBGM() {
  if (!bgm) return;
  if (MusicOn())
    bgm->Play();
  else
    bgm->Stop();
}

void SoundManager::StopBGM() {
  if (bgm && bgm->isPlaying()) bgm->Stop();
}

void SoundManager::PauseBGM() {
  // Unlike Stop, pausing is meant to keep the position in the clip; an empty clip has nothing to
  // pause.
  if (bgm && !bgm->clip.empty()) bgm->Pause();
}

engine::Routine SoundManager::BGMVolume() {
  co_await engine::WaitSeconds{kDuckSeconds};
  // The source is checked again after the wait. The volume goes to full, not to whatever it was
  // before the lowering.
  if (bgm) bgm->SetVolume(1.0f);
}

}  // namespace game
