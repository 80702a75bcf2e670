#pragma once
#include <pugixml.hpp>
#include <string>
#include <unordered_map>

#include "game/state/FieldMap.h"

namespace game {

// Reader of the shipped configuration tables under "config/". Each table is parsed once per
// process and kept; a table is a document element named like the table whose child elements are
// the rows, each row's child elements its fields.
class CarGlobalKeyValue {
 public:
  // Table name to its parsed document.
  static std::unordered_map<std::string, pugi::xml_document> LoadFormXmlDic;
  // The document of the last table loaded; null before the first.
  static const pugi::xml_document* curXmlDoc;

  // Makes the table current; a missing or unreadable table leaves the previous one current.
  static void LoadDataXml(const std::string& root);
  // Every row of the table in document order; empty when the table is missing.
  static FieldMapList GetXmlData(const std::string& root);
  // The row element `name`; empty when there is none. Reading "UserInfo" sets its MaxLevel.
  static FieldMap GetXmlDataByKey(const std::string& root, const std::string& name);

  // The field parsed as a number, or `def` when it is absent or does not parse.
  static int GetIntDataByKey(const FieldMap& map, const std::string& key, int def);
  static float GetFloatDataByKey(const FieldMap& map, const std::string& key, float def);
  static double GetDoubleDataByKey(const FieldMap& map, const std::string& key, double def);

 private:
  // The current document's element named `root`, or an empty node.
  static pugi::xml_node CurrentTable(const std::string& root);
};

}  // namespace game
