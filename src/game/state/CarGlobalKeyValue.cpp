/*
 * Loads XML tables by name, keeps each parsed document in a static cache and turns rows into field
 * maps. Both row getters first call LoadDataXml, which points the shared current document at the
 * table, and then read through CurrentTable. The typed getters work on a finished map and return
 * the default when the field is absent or does not parse.
 */
#include "game/state/CarGlobalKeyValue.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/NumberParse.h"
#include "game/state/XmlInnerText.h"

namespace game {

std::unordered_map<std::string, pugi::xml_document> CarGlobalKeyValue::LoadFormXmlDic;
const pugi::xml_document* CarGlobalKeyValue::curXmlDoc = nullptr;

namespace {

// Only element children count, so comments and whitespace are skipped. A null row yields an empty
// map, and of repeated field names the first is kept.
FieldMap ReadRow(pugi::xml_node row) {
  FieldMap fields;
  for (pugi::xml_node field : row.children())
    if (field.type() == pugi::node_element) fields.emplace(field.name(), XmlInnerText::Of(field));
  return fields;
}

// Null tells an absent field from an empty one; the pointer lives only as long as the map's entry.
const std::string* Field(const FieldMap& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void CarGlobalKeyValue::LoadDataXml(const std::string& root) {
  if (auto cached = LoadFormXmlDic.find(root); cached != LoadFormXmlDic.end()) {
    curXmlDoc = &cached->second;
    return;
  }
  const std::string resource = "config/" + root;
  // The failure exits below leave the current document as it was and cache nothing, so the next
  // request tries the load again.
  if (!engine::Resources::Exists(resource)) {
    engine::Log("CarGlobalKeyValue: missing table " + resource);
    return;
  }
  auto text = engine::Resources::LoadText(resource);
  if (!text) return;
  pugi::xml_document doc;
  // The parser works on its own copy of the buffer, so the document does not depend on the text
  // after this function returns.
  const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
  if (!parsed) {
    engine::Log("CarGlobalKeyValue: table " + resource + " does not parse: " + parsed.description());
    return;
  }
  // An unordered_map keeps its elements in place when it grows, so this pointer stays valid as
  // more tables are added.
  curXmlDoc = &LoadFormXmlDic.emplace(root, std::move(doc)).first->second;
}

pugi::xml_node CarGlobalKeyValue::CurrentTable(const std::string& root) {
  // Another table may still be current when this one is missing; it must not be read as this one.
  return curXmlDoc ? curXmlDoc->child(root.c_str()) : pugi::xml_node();
}

FieldMapList CarGlobalKeyValue::GetXmlData(const std::string& root) {
  LoadDataXml(root);
  FieldMapList rows;
  // A null table has no children, so a missing one gives an empty list.
  for (pugi::xml_node row : CurrentTable(root).children())
    if (row.type() == pugi::node_element) rows.push_back(ReadRow(row));
  return rows;
}

FieldMap CarGlobalKeyValue::GetXmlDataByKey(const std::string& root, const std::string& name) {
  LoadDataXml(root);
  pugi::xml_node table = CurrentTable(root);
  // Looking up a row of this table also refreshes MaxLevel with its number of element rows, so
  // that figure is set only once such a lookup has been made.
  if (root == ManagerUserInfo::root) {
    int rows = 0;
    for (pugi::xml_node row : table.children())
      if (row.type() == pugi::node_element) ++rows;
    ManagerUserInfo::MaxLevel = rows;
  }
  // An unknown row name gives a null node and so an empty map, from which the typed getters return
  // their defaults.
  return ReadRow(table.child(name.c_str()));
}

int CarGlobalKeyValue::GetIntDataByKey(const FieldMap& map, const std::string& key, int def) {
  const std::string* text = Field(map, key);
  return text ? NumberParse::Int(*text).value_or(def) : def;
}

float CarGlobalKeyValue::GetFloatDataByKey(const FieldMap& map, const std::string& key, float def) {
  const std::string* text = Field(map, key);
  return text ? NumberParse::Float(*text).value_or(def) : def;
}

double CarGlobalKeyValue::GetDoubleDataByKey(const FieldMap& map, const std::string& key, double def) {
  const std::string* text = Field(map, key);
  return text ? NumberParse::Double(*text).value_or(def) : def;
}

}  // namespace game
