/*
 * Prints money amounts with a unit suffix and keeps one cached text for each of two counters in
 * static members that all callers share. The component half allows a single live instance: its
 * Awake claims the static pointer, survives scene loads, sets the frame rate and starts an endless
 * routine that emits the memory-trim signal.
 */
#include "game/presentation/effects/GlobalEffectsData.h"

#include <cmath>
#include <cstdio>

#include "engine/AppSettings.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/PreferenceStore.h"
#include "game/state/UnitSuffixes.h"

namespace game {

namespace {
// Units of 0 or less add nothing; above that the table is read one lower, so unit 1 takes entry 0.
void AppendSuffix(std::string& out, int unit) {
  if (unit > 0) out += UnitSuffixes::GetOrLast(unit - 1);
}
std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}
}  // namespace

namespace {
GlobalEffectsData* live = nullptr;
}

void GlobalEffectsData::Awake() {
  // One per app: the launcher of a later start finds it already there.
  if (live && live != this) {
    node()->Destroy();
    return;
  }
  live = this;
  engine::Engine::Instance().DontDestroyOnLoad(node());
  InitConfig();
}

void GlobalEffectsData::OnDestroy() {
  // A rejected duplicate is not the live one, so its end must leave the survivor's pointer alone.
  if (live == this) live = nullptr;
}

void GlobalEffectsData::InitConfig() {
  engine::AppSettings::targetFrameRate = kFrameRate;
  // The flag doubles as "routine started": a second call sets the frame rate again but adds no
  // second loop.
  if (_IsUpdate) return;
  _IsUpdate = true;
  // The component goes in as a parameter because a coroutine frame keeps its parameters, while
  // captures would die with the temporary lambda.
  StartRoutine([](GlobalEffectsData* self) -> engine::Routine {
    while (self->_IsUpdate) {
      co_await engine::WaitSeconds{kTrimSeconds};
      if (self->_IsUpdate) engine::AppSettings::trimMemory.Emit();
    }
  }(this));
}

const std::string& GlobalEffectsData::GetUnit(int unit) { return UnitSuffixes::GetOrLast(unit); }

std::string GlobalEffectsData::AppendFromUnit(int value, int unit) {
  std::string s = std::to_string(value);
  AppendSuffix(s, unit);
  return s;
}

std::string GlobalEffectsData::AppendFromUnit(float value, int unit) {
  return AppendFromUnit(static_cast<double>(value), unit);
}

std::string GlobalEffectsData::AppendFromUnit(double value, int unit, bool needFloat) {
  std::string s;
  // With needFloat, 1.5 at unit 2 starts as "1.500"; otherwise %g drops trailing zeros and gives
  // "1.5".
  if (needFloat && unit != 0) {
    s = Fixed(value, 3);
  } else {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    s = buf;
  }
  AppendSuffix(s, unit);
  return s;
}

const std::string& GlobalEffectsData::GetPlayerCoinsText(double value, int unit) {
  // The comparison is with the value last printed, not the last one passed, so small moves add up:
  // after 1.0000, 1.0006 keeps the text and 1.0012 rebuilds it.
  if (unit != _CoinsUnit || std::fabs(value - _CoinsUpdate) >= 1e-3) {
    _CoinsUpdate = value;
    _CoinsUnit = unit;
    _CoinsText = Fixed(value, 3);
    AppendSuffix(_CoinsText, unit);
  }
  return _CoinsText;
}

const std::string& GlobalEffectsData::GetPlayerCocaText(double value, int unit) {
  // Going from 12.1 to 12.9 keeps the old text; 13.0 rebuilds it.
  if (unit != _CocaUnit || std::floor(value) != std::floor(_CocaUpdate)) {
    _CocaUpdate = value;
    _CocaUnit = unit;
    _CocaText = AppendFromUnit(value, unit);
  }
  return _CocaText;
}

void GlobalEffectsData::ClearPlayerData() {
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
}

void GlobalEffectsData::ResetCache() {
  // No real unit equals -1, so the next call with a unit of 0 or more rebuilds its text whatever
  // the value.
  _CoinsUpdate = _CocaUpdate = -1;
  _CoinsUnit = _CocaUnit = -1;
  _CoinsText.assign(1, '0');
  _CocaText.assign(1, '0');
}

}  // namespace game
