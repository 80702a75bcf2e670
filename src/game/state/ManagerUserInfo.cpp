/*
 * Passes typed reads and writes straight to the engine's preference store and keeps no copy of its
 * own. Int and float reads take a default looked up per key, while 64-bit integers and doubles are
 * parsed from string entries. A setter only hands its value to the store; SaveData is the separate
 * call that requests the commit.
 */
#include "game/state/ManagerUserInfo.h"

#include "engine/PreferenceStore.h"
#include "game/state/NumberParse.h"
#include "game/state/SavedKeys.h"

namespace game {

std::string ManagerUserInfo::GetStringValueByKey(const std::string& key) { return engine::PlayerPrefs::GetString(key); }

int ManagerUserInfo::GetIntDataByKey(const std::string& key) {
  // The default comes from SavedKeys, so an absent key need not read as 0.
  return engine::PlayerPrefs::GetInt(key, SavedKeys::ManagedInt(key));
}

float ManagerUserInfo::GetFloatDataByKey(const std::string& key) {
  return engine::PlayerPrefs::GetFloat(key, SavedKeys::ManagedFloat(key));
}

double ManagerUserInfo::GetDoubleDataByKey(const std::string& key) {
  return NumberParse::Double(engine::PlayerPrefs::GetString(key)).value_or(0.0);
}

int64_t ManagerUserInfo::GetLongDataByKey(const std::string& key) {
  // Text such as "12x" does not parse as a whole and reads as 0.
  return NumberParse::Long(engine::PlayerPrefs::GetString(key)).value_or(0);
}

void ManagerUserInfo::SetDataByKey(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }

void ManagerUserInfo::SetDataByKey(const std::string& key, const std::string& value) {
  engine::PlayerPrefs::SetString(key, value);
}

void ManagerUserInfo::SetDataByKey(const std::string& key, float value) { engine::PlayerPrefs::SetFloat(key, value); }

// Commits at the end of the frame, together with whatever else the same action changes.
void ManagerUserInfo::SaveData() { engine::PlayerPrefs::Store().RequestSave(); }

}  // namespace game
