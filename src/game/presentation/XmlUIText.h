#pragma once
#include <string>

namespace engine {
class Text;
}

namespace game {

// Puts the older XML table's texts on UI texts, reshaped for right-to-left display where needed.
struct XmlUIText {
  static void SetUIText(engine::Text* text, const std::string& key);
  // Always reshapes for right-to-left display; nothing happens without a text or a content.
  static void SetArabicUIText(engine::Text* text, const std::string& key, bool withLineWrapping);
  // Reshapes only when the device language is Arabic.
  static void SetUGUIText(engine::Text* text, const std::string& content, bool withLineWrapping);
};

}  // namespace game
