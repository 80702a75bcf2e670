/*
 * Looks up texts by key in a dictionary filled from one section of an XML resource. The device
 * language, asked through the SystemLanguage hook, is mapped in one place to both that section's
 * name and the task description field. GetContentByKey loads the dictionary on demand.
 */
#include "game/state/XMLFileMgr.h"

#include <pugixml.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/state/XmlInnerText.h"

namespace game {

std::function<std::string()> XMLFileMgr::SystemLanguage;
std::unordered_map<std::string, std::string> XMLFileMgr::dictionary;
bool XMLFileMgr::isLoaded = false;

namespace {

struct LanguageNames {
  const char* section;
  const char* taskField;
};

LanguageNames NamesOf(const std::string& language) {
  if (language == "Chinese" || language == "ChineseSimplified") return {"Chinese", "Desc_CN"};
  if (language == "ChineseTraditional") return {"TW", "Desc_TW"};
  if (language == "German") return {"German", "Desc_DE"};
  if (language == "Japanese") return {"Japanese", "Desc_JP"};
  if (language == "Korean") return {"Korean", "Desc_KR"};
  if (language == "Russian") return {"Russian", "Desc_RU"};
  // Languages without a line above, such as Arabic, read the English texts.
  return {"English", "Desc_EN"};
}

std::string DeviceLanguage() { return XMLFileMgr::SystemLanguage ? XMLFileMgr::SystemLanguage() : "English"; }

}  // namespace

std::string XMLFileMgr::GetSysLanguage() { return NamesOf(DeviceLanguage()).section; }

std::string XMLFileMgr::GetTaskDescSuffix() { return NamesOf(DeviceLanguage()).taskField; }

void XMLFileMgr::LoadLocalizeXML() {
  if (isLoaded || !dictionary.empty()) return;
  // Set before reading, so a missing or broken resource is tried once and later lookups return
  // their keys.
  isLoaded = true;
  auto text = engine::Resources::LoadText("Config/LocalizeXML");
  if (!text) return;
  pugi::xml_document doc;
  if (!doc.load_buffer(text->data(), text->size())) {
    engine::Log("XMLFileMgr: Config/LocalizeXML does not parse");
    return;
  }
  const std::string section = GetSysLanguage();
  // A missing section gives a null node with no children, so the dictionary stays empty; of two
  // elements with one name, emplace keeps the first.
  for (pugi::xml_node entry : doc.child("language").child(section.c_str()).children())
    if (entry.type() == pugi::node_element) dictionary.emplace(entry.name(), XmlInnerText::Of(entry));
}

std::string XMLFileMgr::GetContentByKey(const std::string& key) {
  LoadLocalizeXML();
  auto it = dictionary.find(key);
  return it == dictionary.end() ? key : it->second;
}

}  // namespace game
