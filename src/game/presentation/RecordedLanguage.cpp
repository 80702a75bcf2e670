#include "game/presentation/RecordedLanguage.h"

#include "game/presentation/DeviceLanguage.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

SystemLanguage RecordedLanguage::Get() {
  // Asked before the main scene loaded the saved state: read the record rather than write a
  // second one over it.
  if (!DataManager::IsSetLanguage && ManagerUserInfo::GetIntDataByKey("IsSetLanguage") == 1) {
    DataManager::IsSetLanguage = true;
    DataManager::DefaultLanguage = ManagerUserInfo::GetIntDataByKey("DefaultLanguage");
  }
  if (!DataManager::IsSetLanguage) {
    DataManager::IsSetLanguage = true;
    DataManager::DefaultLanguage = static_cast<int>(DeviceLanguage::Current());
    ManagerUserInfo::SetDataByKey("IsSetLanguage", 1);
    ManagerUserInfo::SetDataByKey("DefaultLanguage", DataManager::DefaultLanguage);
  }
  return static_cast<SystemLanguage>(DataManager::DefaultLanguage);
}

bool RecordedLanguage::IsChinese() {
  const SystemLanguage language = Get();
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}

}  // namespace game
