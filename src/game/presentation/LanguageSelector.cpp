#include "game/presentation/LanguageSelector.h"

#include <string_view>
#include <utility>

#include "game/presentation/DeviceLanguage.h"
#include "game/presentation/Localization.h"

namespace game {

namespace {
// The device languages with text tables of their own, and their folder under "Localization/".
// Every other language reads English. A new language is a folder of table files and one line.
constexpr std::pair<SystemLanguage, std::string_view> kTextTables[] = {
    {SystemLanguage::Chinese, "zh-CN"},
    {SystemLanguage::ChineseSimplified, "zh-CN"},
    {SystemLanguage::ChineseTraditional, "zh-TW"},
    {SystemLanguage::German, "de"},
    {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::Korean, "ko"},
};
}  // namespace

void LanguageSelector::Awake() {
  DeviceLanguage::ConnectXmlTable();
  Localization::ChangeLanguage(TextTableCode(DeviceLanguage::Current()));
}

std::string LanguageSelector::TextTableCode(SystemLanguage language) {
  for (const auto& [device, code] : kTextTables)
    if (device == language) return std::string(code);
  return Localization::kFallbackLanguage;
}

bool LanguageSelector::IsChinese() {
  const SystemLanguage language = DeviceLanguage::Current();
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified;
}

}  // namespace game
