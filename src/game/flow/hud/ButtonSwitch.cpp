/*
 * Keeps a two-state settings button in step with its PlayerPrefs entry, settingName. OnEnable
 * loads the state, Switch flips it, and both use Apply to show the matching node and store the
 * value.
 */
#include "game/flow/hud/ButtonSwitch.h"

#include "engine/Node.h"
#include "engine/PreferenceStore.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/effects/FlashBloom.h"

namespace game {

void ButtonSwitch::OnEnable() {
  // A setting never stored counts as on.
  isOn = engine::PlayerPrefs::GetInt(settingName, 1) != 0;
  Apply();
}

void ButtonSwitch::Switch() {
  isOn = !isOn;
  Apply();
  if (SoundManager* s = SoundManager::Instance()) {
    // The music follows its switch at once rather than at the next track.
    if (settingName == "SoundMusic") {
      // Restarts the track category the sound manager currently holds.
      if (isOn) s->PlayBGM(s->mCate);
      else s->StopBGM();
    }
    s->SoundUIClick();
  }
  if (settingName == "PhoneShake") FlashBloom::phoneShake = isOn;
}

void ButtonSwitch::Apply() {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
  engine::PlayerPrefs::SetInt(settingName, isOn ? 1 : 0);
}

}  // namespace game
