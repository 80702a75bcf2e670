/*
 * Keeps purchase counters for each animal level in a record file. LoadBuildInfoXml seeds the
 * records from the table with zero counts, GetBuildXmlData returns them by level, and
 * SetBuildXmlData saves one changed record. Repair removes records with an unusable level and
 * resets bad counts. Records are named after BuildId, while sorting and range checks use BuildLv.
 */
#include "game/state/ManagerBuild.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/state/CarGlobalKeyValue.h"

namespace game {

RecordFile ManagerBuild::store("BuildInfoXML", "BuildInfo");
FieldMapList ManagerBuild::buildConfigList;

void ManagerBuild::LoadBuildInfoXml(const FieldMapList& rows) {
  buildConfigList = rows;
  store.Load([](pugi::xml_node root) {
    for (const FieldMap& row : buildConfigList) {
      auto id = row.find("BuildID");
      const std::string buildId = id == row.end() ? "" : id->second;
      const std::string name = "Build" + buildId;
      // The id becomes part of an element name, so text that XML does not accept there cannot be
      // stored. Only that row is skipped, and the rest still load.
      if (!RecordFile::IsElementName(name)) {
        engine::Log("ManagerBuild: skipping a table row with the id \"" + buildId + "\"");
        continue;
      }
      pugi::xml_node e = root.append_child(name.c_str());
      RecordFile::AddField(e, "BuildLv", CarGlobalKeyValue::GetIntDataByKey(row, "BuildLv", 0));
      RecordFile::AddField(e, "BuildId", buildId);
      RecordFile::AddField(e, "BuyNum", 0);
      RecordFile::AddField(e, "HistoryHaveNum", 0);
    }
  });
}

std::vector<ModelBuild> ManagerBuild::GetBuildXmlData() {
  std::vector<ModelBuild> builds;
  for (pugi::xml_node e : store.Records())
    builds.push_back({RecordFile::IntField(e, "BuildLv"), RecordFile::TextField(e, "BuildId"),
                      RecordFile::IntField(e, "BuyNum"), RecordFile::IntField(e, "HistoryHaveNum")});
  std::stable_sort(builds.begin(), builds.end(),
                   [](const ModelBuild& a, const ModelBuild& b) { return a.BuildLv < b.BuildLv; });
  return builds;
}

bool ManagerBuild::Repair(int maxLevel) {
  int dropped = 0, fixed = 0;
  for (pugi::xml_node e : store.Records()) {
    const int lv = RecordFile::IntField(e, "BuildLv");
    // The empty-text test drops a record without a level whatever number IntField gives for it.
    if (lv < 1 || lv > maxLevel || RecordFile::TextField(e, "BuildLv").empty()) {
      store.XelRoot->document_element().remove_child(e);
      ++dropped;
      continue;
    }
    // A BuyNum of -4 becomes 0 and adds one to fixed; the record itself stays, unlike one with a
    // bad level.
    fixed += RecordFile::ClampField(e, "BuyNum", 0, INT32_MAX / 2, 0);
    fixed += RecordFile::ClampField(e, "HistoryHaveNum", 0, INT32_MAX / 2, 0);
  }
  if (dropped + fixed == 0) return false;
  engine::Log("ManagerBuild: purchase records repaired: " + std::to_string(dropped) + " dropped, " +
              std::to_string(fixed) + " counts reset");
  store.MarkChanged();
  return true;
}

void ManagerBuild::SetBuildXmlData(const ModelBuild& record) {
  if (!store.IsLoaded()) return;
  pugi::xml_document scratch;
  // The name must be built as in LoadBuildInfoXml, so that a saved record and its seeded one are
  // called the same.
  pugi::xml_node e = scratch.append_child(("Build" + record.BuildId).c_str());
  RecordFile::AddField(e, "BuildId", record.BuildId);
  RecordFile::AddField(e, "BuildLv", record.BuildLv);
  RecordFile::AddField(e, "BuyNum", record.BuyNum);
  RecordFile::AddField(e, "HistoryHaveNum", record.HistoryHaveNum);
  // e lives in scratch, so Upsert has to finish before this function returns.
  store.Upsert(e);
}

}  // namespace game
