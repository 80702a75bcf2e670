/*
 * Reads and writes the capture keys in the preference store, clamping what it reads so that
 * callers get a level and coins in range.
 */
#include "game/challenges/capture/CaptureSave.h"

#include <algorithm>
#include <cmath>

#include "engine/PreferenceStore.h"
#include "game/state/DataManager.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SaveRepair.h"

namespace game {

using engine::PlayerPrefs;

int CaptureSave::Level() { return std::clamp(PlayerPrefs::GetInt("key_captureLevel", 1), 1, SaveRepair::kMaxCaptureLevel); }

BigNumber CaptureSave::Pending() {
  const float m = PlayerPrefs::GetFloat("key_captureCoin", 0);
  // A mantissa that is zero, negative, infinite or NaN means no coins wait. The test comes first
  // because std::min would let NaN through.
  if (!std::isfinite(m) || m <= 0) return BigNumber(0, 0);
  return BigNumber(std::min(m, SaveRepair::kMaxCaptureCoin),
                   std::clamp(PlayerPrefs::GetInt("key_captureUnit", 0), 0, SaveRepair::kMaxCaptureUnits));
}

void CaptureSave::SaveWin(const BigNumber& coins, int nextLevel) {
  // The mantissa is kept as it is (600 doubled is 1200 at units 0); the main scene balances it.
  PlayerPrefs::SetFloat("key_captureCoin", static_cast<float>(coins.number));
  PlayerPrefs::SetInt("key_captureUnit", coins.units);
  // At the top level a win leaves the level where it is.
  PlayerPrefs::SetInt("key_captureLevel", std::clamp(nextLevel, 1, SaveRepair::kMaxCaptureLevel));
  PlayerPrefs::Save();
}

int CaptureSave::MaxBuildLv() { return PlayerProgress::Get().getMaxBuildLv; }

int CaptureSave::Era() { return DataManager::CurEra(); }

}  // namespace game
