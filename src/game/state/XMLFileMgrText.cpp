// XMLFileMgr: putting the older table's texts on UI texts.
#include "engine/ui/Text.h"
#include "game/presentation/ArabicText.h"
#include "game/state/XMLFileMgr.h"

namespace game {

void XMLFileMgr::SetUIText(engine::Text* text, const std::string& key) {
  if (text) text->SetText(GetContentByKey(key));
}

void XMLFileMgr::SetArabicUIText(engine::Text* text, const std::string& key, bool withLineWrapping) {
  if (!text || key.empty()) return;
  const std::string content = GetContentByKey(key);
  // A key without text leaves the label as it was, whereas SetUIText writes whatever
  // GetContentByKey returns, even an empty string.
  if (content.empty()) return;
  ArabicText::SetText(*text, content, withLineWrapping);
}

void XMLFileMgr::SetUGUIText(engine::Text* text, const std::string& content, bool withLineWrapping) {
  if (!text) return;
  // SystemLanguage is tested before it is called, so an unset one leads to the plain SetText
  // branch. Here content is the text itself, not a key.
  if (SystemLanguage && SystemLanguage() == "Arabic")
    ArabicText::SetText(*text, content, withLineWrapping);
  else
    text->SetText(content);
}

}  // namespace game
