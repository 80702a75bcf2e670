#include "game/state/ManagerUserInfo.h"

#include "engine/PreferenceStore.h"
#include "game/state/NumberParse.h"

namespace game {

namespace {

int IntDefault(const std::string& key) {
  if (key == "DialAdsCount") return 3;
  if (key == "SoundEffect" || key == "SoundMusic" || key == "Level" || key == "GetMaxBuildLv" ||
      key == "BoxLevel")
    return 1;
  if (key == "BlockNum") return 4;
  if (key == "UserRank" || key == "equipmentId1" || key == "equipmentId2") return -1;
  return 0;
}

float FloatDefault(const std::string& key) {
  return key == "SpeedBuffNum" || key == "IncomeBuffNum" ? 1.0f : 0.0f;
}

}  // namespace

std::string ManagerUserInfo::GetStringValueByKey(const std::string& key) { return engine::PlayerPrefs::GetString(key); }

int ManagerUserInfo::GetIntDataByKey(const std::string& key) {
  return engine::PlayerPrefs::GetInt(key, IntDefault(key));
}

float ManagerUserInfo::GetFloatDataByKey(const std::string& key) {
  return engine::PlayerPrefs::GetFloat(key, FloatDefault(key));
}

double ManagerUserInfo::GetDoubleDataByKey(const std::string& key) {
  return NumberParse::Double(engine::PlayerPrefs::GetString(key)).value_or(0.0);
}

int64_t ManagerUserInfo::GetLongDataByKey(const std::string& key) {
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
