/*
 * Fixes the device language at the first request and answers from that record from then on.
 * SessionCounters serves as the copy in memory and ManagerUserInfo as the saved one.
 */
#include "game/presentation/RecordedLanguage.h"

#include "game/presentation/DeviceLanguage.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/SessionCounters.h"

namespace game {

SystemLanguage RecordedLanguage::Get() {
  // Asked before the main scene loaded the saved state: read the record rather than write a
  // second one over it.
  if (!SessionCounters::Get().IsSetLanguage && ManagerUserInfo::GetIntDataByKey("IsSetLanguage") == 1) {
    SessionCounters::Get().IsSetLanguage = true;
    SessionCounters::Get().DefaultLanguage = ManagerUserInfo::GetIntDataByKey("DefaultLanguage");
  }
  // Reached with the flag still unset only when neither copy holds a language; the current one
  // then goes into both.
  if (!SessionCounters::Get().IsSetLanguage) {
    SessionCounters::Get().IsSetLanguage = true;
    // The enum is saved as its number, so renumbering SystemLanguage would change the meaning of
    // existing records.
    SessionCounters::Get().DefaultLanguage = static_cast<int>(DeviceLanguage::Current());
    ManagerUserInfo::SetDataByKey("IsSetLanguage", 1);
    ManagerUserInfo::SetDataByKey("DefaultLanguage", SessionCounters::Get().DefaultLanguage);
  }
  return static_cast<SystemLanguage>(SessionCounters::Get().DefaultLanguage);
}

// Unlike LanguageSelector::IsChinese, this counts traditional Chinese and asks the record, not the
// device's present language.
bool RecordedLanguage::IsChinese() {
  const SystemLanguage language = Get();
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}

}  // namespace game
