/*
 * Stands between the runner and the key-value stores. Run numbers are read through IntIn and
 * FloatIn, which bring odd saved values into range, and single writes go through Put, which stores
 * the value and then calls SaveData. The last few functions read the main game's progress and
 * animal table, and flag a win for the session.
 */
#include "game/challenges/runner/RunnerSave.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/PreferenceStore.h"
#include "game/state/CarGlobalKeyValue.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SessionCounters.h"

namespace game::runner {

namespace {

using engine::PlayerPrefs;

int IntIn(const char* key, int def, int lo, int hi) { return std::clamp(PlayerPrefs::GetInt(key, def), lo, hi); }

// Not a number reads as the default.
float FloatIn(const char* key, float def, float lo, float hi) {
  const float v = PlayerPrefs::GetFloat(key, def);
  // The test comes before the clamp because a NaN compares false with both bounds and would pass
  // through it unchanged. Infinities read as the default too.
  return std::isfinite(v) ? std::clamp(v, lo, hi) : def;
}

// The argument's type picks the overload, and so whether the key is stored as an int or a float;
// it must match the getter that reads the key.
void Put(const char* key, int v) {
  PlayerPrefs::SetInt(key, v);
  ManagerUserInfo::SaveData();
}

void Put(const char* key, float v) {
  PlayerPrefs::SetFloat(key, v);
  ManagerUserInfo::SaveData();
}

}  // namespace

int RunnerSave::Level() { return IntIn("level", 1, 1, RunnerRules::kMaxLevel); }
void RunnerSave::SetLevel(int level) { Put("level", std::clamp(level, 1, RunnerRules::kMaxLevel)); }

RunnerSetUp RunnerSave::Saved() {
  RunnerSetUp s;
  s.animals = IntIn("animals", 3, 1, RunnerRules::kMaxLevel);
  s.length = IntIn("length", 140, RunnerRules::kMinLength, RunnerRules::kMaxLength);
  s.noofanimals = IntIn("noofanimals", 0, 0, RunnerRules::kMaxSpawned);
  // The last two fields are worked out and not saved: 250 saved animals give 100 catches and a
  // used-up size upgrade.
  s.noAnimals = std::min(s.animals, RunnerRules::kMaxCatches);
  s.sizeMaxed = s.noAnimals >= RunnerRules::kMaxCatches;
  return s;
}

void RunnerSave::Store(const RunnerSetUp& s) {
  // The first two values are only set; the Put that follows calls SaveData once for all three.
  PlayerPrefs::SetInt("animals", s.animals);
  PlayerPrefs::SetInt("length", s.length);
  Put("noofanimals", s.noofanimals);
}

int RunnerSave::LengthCount() { return IntIn("lengthcount", 0, 0, RunnerRules::kMaxUpgrades); }
int RunnerSave::SizeCount() { return IntIn("sizecount", 0, 0, RunnerRules::kMaxUpgrades); }
void RunnerSave::SetLengthCount(int n) { Put("lengthcount", std::clamp(n, 0, RunnerRules::kMaxUpgrades)); }
void RunnerSave::SetSizeCount(int n) { Put("sizecount", std::clamp(n, 0, RunnerRules::kMaxUpgrades)); }
float RunnerSave::Multiple() { return FloatIn("multiple", 1.0f, 1.0f, RunnerRules::kMaxMultiple); }
void RunnerSave::SetMultiple(float m) { Put("multiple", std::clamp(m, 1.0f, RunnerRules::kMaxMultiple)); }
int RunnerSave::AdsType() { return PlayerPrefs::GetInt("ads_type", 0); }
void RunnerSave::SetAdsType(int type) { Put("ads_type", type); }
bool RunnerSave::Again() { return PlayerPrefs::GetInt("again", 0) == 1; }
void RunnerSave::SetAgain(bool again) { Put("again", again ? 1 : 0); }
// The upper bound applies on reading only, while the setter below turns negative and non-finite
// values into 0.
float RunnerSave::CarriedValue() { return FloatIn("value", 0.0f, 0.0f, 1e12f); }
void RunnerSave::SetCarriedValue(float v) { Put("value", std::isfinite(v) ? std::max(0.0f, v) : 0.0f); }
bool RunnerSave::GuideSeen() { return PlayerPrefs::GetInt("newplay", 0) != 0; }
void RunnerSave::SetGuideSeen() { Put("newplay", 1); }
void RunnerSave::SetRewardDiamond(float d) { Put("rewarddiamond", d); }

int RunnerSave::PlayerLevel() { return std::max(0, PlayerProgress::Get().lv); }
// At least 1, so that a player without animals still has a row to spawn from.
int RunnerSave::TopAnimal() { return std::clamp(PlayerProgress::Get().getMaxBuildLv, 1, 50); }

std::vector<RunnerSave::AnimalRow> RunnerSave::AnimalRows(int count) {
  std::vector<AnimalRow> rows;
  for (int a = 0; a < count; ++a) {
    const FieldMap row = CarGlobalKeyValue::GetXmlDataByKey("Animals", "Animal" + std::to_string(a));
    AnimalRow r;
    r.value = std::max(0, CarGlobalKeyValue::GetIntDataByKey(row, "value", 0));
    r.min = std::max(0, CarGlobalKeyValue::GetIntDataByKey(row, "min", 0));
    // Needs `min` read first: a row of min 20 and max 5 becomes 20 to 20, which keeps the range
    // Spawn draws from in order.
    r.max = std::max(r.min, CarGlobalKeyValue::GetIntDataByKey(row, "max", 0));
    rows.push_back(r);
  }
  return rows;
}

void RunnerSave::MarkChallengeWin() { SessionCounters::Get().isChallengeWin = true; }

}  // namespace game::runner
