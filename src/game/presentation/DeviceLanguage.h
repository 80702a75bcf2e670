#pragma once
#include <string>
#include <string_view>

#include "game/presentation/SystemLanguage.h"

namespace game {

// The device's language. On the desktop it comes from the locale settings (LC_ALL, then
// LC_MESSAGES, then LANG); the app's "--lang CODE" replaces it for the whole run.
class DeviceLanguage {
 public:
  static SystemLanguage Current();
  // Takes a language tag or locale ("en", "zh-CN", "zh_TW.UTF-8"); empty goes back to the
  // system's language. Also points the older XML text table at this language.
  static void SetOverride(std::string_view code);

  // "zh_CN.UTF-8", "zh-Hant", "de_AT": the language it names; "C", "POSIX" and empty read as
  // English, anything unknown as Unknown.
  static SystemLanguage FromLocale(std::string_view locale);
  static SystemLanguage FromEnvironment();
  // The platform's name of a language ("English", "ChineseSimplified").
  static std::string Name(SystemLanguage language);
  // Makes XMLFileMgr ask this class for the device language.
  static void ConnectXmlTable();
};

}  // namespace game
