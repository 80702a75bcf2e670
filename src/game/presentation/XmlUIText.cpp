/*
 * Fetches texts by key from the XML table, or takes finished content, and sets them on a UI text
 * either directly or through ArabicText.
 */
#include "game/presentation/XmlUIText.h"

#include "engine/ui/Text.h"
#include "game/presentation/ArabicText.h"
#include "game/state/XMLFileMgr.h"

namespace game {

void XmlUIText::SetUIText(engine::Text* text, const std::string& key) {
  if (text) text->SetText(XMLFileMgr::GetContentByKey(key));
}

void XmlUIText::SetArabicUIText(engine::Text* text, const std::string& key, bool withLineWrapping) {
  if (!text || key.empty()) return;
  const std::string content = XMLFileMgr::GetContentByKey(key);
  // The text on display stays when the table has nothing to put in its place.
  if (content.empty()) return;
  ArabicText::SetText(*text, content, withLineWrapping);
}

void XmlUIText::SetUGUIText(engine::Text* text, const std::string& content, bool withLineWrapping) {
  if (!text) return;
  // The language hook may be unset, so it is tested before the call; without it the content is set
  // unshaped.
  if (XMLFileMgr::SystemLanguage && XMLFileMgr::SystemLanguage() == "Arabic")
    ArabicText::SetText(*text, content, withLineWrapping);
  else
    text->SetText(content);
}

}  // namespace game
