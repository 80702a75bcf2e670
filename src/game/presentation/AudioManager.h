#pragma once
#include <string>

#include "engine/Component.h"

namespace game {

// The chicken game's audio hook. Its sound all goes through SoundManager; these operations are
// kept as the places the mini-game calls and deliberately change nothing.
class AudioManager : public engine::Component {
 public:
  static AudioManager* instance;

  std::string mixer;
  float newPitch = 0.7f;

  void Awake() override;
  void OnDestroy() override;

  void AudioSettings() {}
  void CutSound() {}
  void ChangePitch() {}
  void Win() {}
  void Lose() {}
  void ActivateBonus() {}
};

}  // namespace game
