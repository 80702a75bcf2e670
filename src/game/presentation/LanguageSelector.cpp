/*
 * Turns the device language into a text-table code and loads that table on waking, after giving
 * the XML table its language callback. The two static queries change nothing, so they can be
 * called at any time.
 */
#include "game/presentation/LanguageSelector.h"

#include "game/presentation/DeviceLanguage.h"
#include "game/presentation/Localization.h"

namespace game {

void LanguageSelector::Awake() {
  DeviceLanguage::ConnectXmlTable();
  Localization::ChangeLanguage(TextTableCode(DeviceLanguage::Current()));
}

std::string LanguageSelector::TextTableCode(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return "zh-CN";
    case SystemLanguage::ChineseTraditional:
      return "zh-TW";
    case SystemLanguage::German:
      return "de";
    case SystemLanguage::Japanese:
      return "ja";
    case SystemLanguage::Korean:
      return "ko";
    // Languages without a case, such as French or Unknown, get English even if a folder for them
    // exists.
    default:
      return Localization::kFallbackLanguage;
  }
}

bool LanguageSelector::IsChinese() {
  const SystemLanguage language = DeviceLanguage::Current();
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified;
}

}  // namespace game
