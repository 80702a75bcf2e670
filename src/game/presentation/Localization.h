#pragma once
#include <string>

namespace game {

// The text-table layer: one table per language code, made of every .txt file in
// "Localization/<code>/" of the assets. A key the current table lacks is taken from English,
// and failing that shows as the key itself (logged once per key).
class Localization {
 public:
  static inline const std::string kFallbackLanguage = "en";

  // A code without a folder logs one line and leaves every text to English.
  static void ChangeLanguage(const std::string& code);
  static const std::string& CurrentLanguage();
  static std::string GetTextValue(const std::string& key);
  // Forgets the loaded tables; the language goes back to English.
  static void Reset();
};

}  // namespace game
