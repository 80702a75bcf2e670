#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class AudioSource;
}

namespace game {

// The music categories; a value outside 1-4 plays the main music.
enum class BGMCate : int {
  Main = 0,
  SpeedUp = 1,
  SubbleUpAnimal = 2,
  RescueAnimal = 3,
  CaptureAnimal = 4,
};

// The game's one sound service: music from its own audio source, one-shot effects by name.
// The first instance survives scene loads; a later one removes its own node.
// Effects play only with "SoundEffect" on; pay, on-road and box sounds are also silent during
// a rewarded ad. Music follows "SoundMusic".
class SoundManager : public engine::Component {
 public:
  // Null when no sound manager lives (before the first scene, or while shutting down).
  static SoundManager* Instance();

  engine::AudioSource* bgm = nullptr;
  BGMCate mCate = BGMCate::Main;

  // Clip names; each is a sound asset of the same name.
  std::string bgm_Main = "bgm_Main";
  std::string bgm_SpeedUp = "bgm_SpeedUp";
  std::string bgm_Subble = "bgm_Subble";
  std::string bgm_Rescue = "bgm_Rescue";
  std::string bgm_Capture = "bgm_Capture";

  std::string effectPayCash = "effectPayCash";
  std::string effectOnRoad = "effectOnRoad";
  std::string effectOnRoadReward = "effectOnRoadReward";
  std::string effectMerge = "effectMerge";
  std::string effectUnlock = "effectUnlock";
  std::string effectLevelUp = "effectLevelUp";
  std::string effectLocationSwitch = "effectLocationSwitch";
  std::string effectUIClick = "effectUIClick";
  std::string effectUIOpen = "effectUIOpen";
  std::string effectUIQuit = "effectUIQuit";
  std::string effectRewardClaim = "effectRewardClaim";
  std::string effectCurrencyExchange = "effectCurrencyExchange";
  std::string effectBallonShow = "effectBallonShow";
  std::string effecBoxOpen = "effecBoxOpen";

  // Level L's voice at index L - 1 ("AnimalSounds1" .. "AnimalSounds50").
  std::vector<std::string> AnimalSounds = DefaultAnimalSounds();

  // The runner challenge; `click` is played by no operation.
  std::string taozhong = "taozhong";
  std::string special = "special";
  std::string reng = "reng";
  std::string win = "win";
  std::string lost = "lost";
  std::string click = "click";

  void Awake() override;
  void OnDestroy() override;

  // Effects.
  void SoundPayCash();
  void SoundOnRoad();
  void SoundOnRoadReward();
  void SoundMerge(bool unlock);
  void SoundLevelUp();
  void SoundLocationSwitch();
  void SoundUIClick();
  void SoundUIOpen();
  void SoundUIQuit();
  // SoundUIQuit when a manager lives; windows hidden during shutdown call this.
  static void PlayUIQuit();
  void SoundBoxOpen();
  void SoundRewardClaim();
  void SoundCurrencyExchange();
  // Levels without a voice clip stay silent.
  void SoundAnimal(int level);
  void SoundBalloonShow();
  // The runner challenge's lasso: an animal caught ("taozhong"), a special one caught
  // ("special"), the throw ("reng").
  void SoundLassoCatch();
  void SoundSpecialCatch();
  void SoundLassoThrow();
  // These two duck the music to 0.2 for two seconds.
  void Soundwin();
  void Soundlost();

  // Music.
  void PlayBGM(BGMCate _cate);
  // Plays the current category again, after a window or an ad muted it.
  static void ResumeBGM();
  void SoundBGM();
  void StopBGM();
  void PauseBGM();
  engine::Routine BGMVolume();

  // The clip a category plays.
  const std::string& ClipOf(BGMCate cate) const;
  static std::vector<std::string> DefaultAnimalSounds();

 private:
  static bool EffectsOn();
  static bool MusicOn();
  void PlayEffect(const std::string& clip);
  void PlayEffectOutsideAd(const std::string& clip);
  void DuckMusicAndPlay(const std::string& clip);
};

}  // namespace game
