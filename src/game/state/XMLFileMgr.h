#pragma once
#include <functional>
#include <string>
#include <unordered_map>

namespace game {

// The older text table "Config/LocalizeXML": one section per language name, one element per text
// key. The section of the device's language is read once, on the first lookup.
class XMLFileMgr {
 public:
  // The device's system language by name ("English", "Chinese", "ChineseSimplified",
  // "ChineseTraditional", "German", "Japanese", "Korean", "Russian", "Arabic", ...). Set by the
  // platform layer; unset reads as "English".
  static std::function<std::string()> SystemLanguage;

  static std::unordered_map<std::string, std::string> dictionary;
  // Set once the table was read, found or not, so that it is not searched for on every text.
  static bool isLoaded;

  static void LoadLocalizeXML();
  // The text of the key in the device's language, or the key itself when there is none.
  static std::string GetContentByKey(const std::string& key);
  // The table's section name for the device's language.
  static std::string GetSysLanguage();
  // The task table's description field for the device's language.
  static std::string GetTaskDescSuffix();
};

}  // namespace game
