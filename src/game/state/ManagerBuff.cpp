/*
 * Turns the boost table into saved records and reads them back as models. LoadBuffInfoXml supplies
 * the initial contents, Repair resets bad fields in place, and GetBuffXmlData returns the records
 * in file order. Sorting is a separate step that works on a list and leaves the store alone.
 */
#include "game/state/ManagerBuff.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/Log.h"
#include "game/state/CarGlobalKeyValue.h"

namespace game {

RecordFile ManagerBuff::store("BuffInfoXML", "BuffInfo");
FieldMapList ManagerBuff::buffConfigList;

void ManagerBuff::LoadBuffInfoXml(const FieldMapList& rows) {
  // Must precede Load, whose callback reads the static list.
  buffConfigList = rows;
  store.Load([](pugi::xml_node root) {
    for (const FieldMap& row : buffConfigList) {
      const int id = CarGlobalKeyValue::GetIntDataByKey(row, "BuffId", 0);
      pugi::xml_node e = root.append_child(("Buff" + std::to_string(id)).c_str());
      RecordFile::AddField(e, "BuffId", id);
      RecordFile::AddField(e, "BuffLv", CarGlobalKeyValue::GetIntDataByKey(row, "BuffLv", 0));
      // Each new record starts locked, whatever the table row holds.
      RecordFile::AddField(e, "BuffState", 2);
      RecordFile::AddField(e, "BuffType", CarGlobalKeyValue::GetIntDataByKey(row, "BuffType", 0));
    }
  });
}

std::vector<ModelBuff> ManagerBuff::GetBuffXmlData() {
  std::vector<ModelBuff> buffs;
  for (pugi::xml_node e : store.Records())
    buffs.push_back({RecordFile::IntField(e, "BuffId"), RecordFile::IntField(e, "BuffLv"),
                     RecordFile::IntField(e, "BuffState"), RecordFile::IntField(e, "BuffType")});
  return buffs;
}

bool ManagerBuff::Repair() {
  int fixed = 0;
  for (pugi::xml_node e : store.Records()) {
    fixed += RecordFile::ClampField(e, "BuffLv", 0, 1000, 0);
    // The last argument is the replacement: a state of 7 or -1 becomes 2, so a damaged record ends
    // up locked rather than active.
    fixed += RecordFile::ClampField(e, "BuffState", 0, 2, 2);
    fixed += RecordFile::ClampField(e, "BuffType", 0, 1000, 0);
  }
  if (fixed == 0) return false;
  engine::Log("ManagerBuff: boost records repaired: " + std::to_string(fixed) + " fields reset");
  store.MarkChanged();
  return true;
}

std::vector<ModelBuff> ManagerBuff::SortList(std::vector<ModelBuff> list) {
  std::stable_sort(list.begin(), list.end(), [](const ModelBuff& a, const ModelBuff& b) {
    // Compares field by field: state 0 with type 5 comes before state 1 with type 1, and locked
    // boosts come last.
    return std::tie(a.BuffState, a.BuffType, a.BuffId) < std::tie(b.BuffState, b.BuffType, b.BuffId);
  });
  return list;
}

}  // namespace game
