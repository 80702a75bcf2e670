/*
 * Turns the quest table into saved progress records, and reads, checks and updates them through
 * one store. Loading keeps a copy of the table and builds records from it, splitting each
 * condition into a level and a count. Repair consults that same copy for targets, so it belongs
 * after loading.
 */
#include "game/state/ManagerTask.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "game/state/NumberParse.h"

namespace game {

RecordFile ManagerTask::store("TaskInfoXML", "TaskInfo");
FieldMapList ManagerTask::taskConfigList;

namespace {

struct Needs {
  int buildLv = 0;
  int achieveNum = 0;
};

// "level|count", or a bare count for a quest on any level.
Needs ParseCond(std::string_view cond) {
  // "5|20" gives level 5 and count 20, "20" gives level 0 and count 20, and anything after a
  // second bar is ignored. A part that is no number becomes 0.
  const size_t bar = cond.find('|');
  if (bar == std::string_view::npos) return {0, NumberParse::Int(cond).value_or(0)};
  std::string_view count = cond.substr(bar + 1);
  count = count.substr(0, count.find('|'));
  return {NumberParse::Int(cond.substr(0, bar)).value_or(0), NumberParse::Int(count).value_or(0)};
}

void Write(pugi::xml_node parent, const ModelTask& t) {
  pugi::xml_node e = parent.append_child(("Task" + t.TaskId).c_str());
  RecordFile::AddField(e, "TaskId", t.TaskId);
  RecordFile::AddField(e, "CurAchieveNum", t.CurAchieveNum);
  RecordFile::AddField(e, "NeedAchieveNum", t.NeedAchieveNum);
  RecordFile::AddField(e, "NeedBuildLv", t.NeedBuildLv);
  RecordFile::AddField(e, "IsGet", t.IsGet);
}

std::string Text(const FieldMap& row, const char* key) {
  auto it = row.find(key);
  return it == row.end() ? std::string() : it->second;
}

}  // namespace

void ManagerTask::LoadTaskInfoXml(const FieldMapList& rows) {
  // Set before Load, because the callback captures nothing and reads this static list.
  taskConfigList = rows;
  store.Load([](pugi::xml_node root) {
    for (const FieldMap& row : taskConfigList) {
      ModelTask task;
      task.TaskId = Text(row, "TaskId");
      // The id becomes part of an XML element name, so a row whose name would be invalid gets no
      // record.
      if (!RecordFile::IsElementName("Task" + task.TaskId)) {
        engine::Log("ManagerTask: skipping a table row with the id \"" + task.TaskId + "\"");
        continue;
      }
      const Needs needs = ParseCond(Text(row, "Cond"));
      task.NeedBuildLv = needs.buildLv;
      task.NeedAchieveNum = needs.achieveNum;
      Write(root, task);
    }
  });
}

std::vector<ModelTask> ManagerTask::GetTaskXmlData() {
  std::vector<ModelTask> tasks;
  for (pugi::xml_node e : store.Records())
    tasks.push_back({RecordFile::TextField(e, "TaskId"), RecordFile::IntField(e, "CurAchieveNum"),
                     RecordFile::IntField(e, "NeedAchieveNum"), RecordFile::IntField(e, "NeedBuildLv"),
                     RecordFile::IntField(e, "IsGet")});
  return tasks;
}

bool ManagerTask::Repair() {
  int fixed = 0;
  for (pugi::xml_node e : store.Records()) {
    // Half the int32 maximum leaves headroom: two such values still add up without overflowing.
    fixed += RecordFile::ClampField(e, "CurAchieveNum", 0, INT32_MAX / 2, 0);
    // A target below one would be reached without any progress: the table's target stands.
    int target = 1;
    const std::string id = RecordFile::TextField(e, "TaskId");
    for (const FieldMap& row : taskConfigList)
      if (Text(row, "TaskId") == id) target = std::max(1, ParseCond(Text(row, "Cond")).achieveNum);
    if (RecordFile::IntField(e, "NeedAchieveNum") < 1)
      fixed += RecordFile::ClampField(e, "NeedAchieveNum", target, target, target);
    else
      fixed += RecordFile::ClampField(e, "NeedAchieveNum", 1, INT32_MAX / 2, target);
    fixed += RecordFile::ClampField(e, "NeedBuildLv", 0, 50, 0);
    fixed += RecordFile::ClampField(e, "IsGet", 0, 1, 0);
  }
  if (fixed == 0) return false;
  engine::Log("ManagerTask: quest records repaired: " + std::to_string(fixed) + " fields reset");
  store.MarkChanged();
  return true;
}

void ManagerTask::SetTaskXmlData(const ModelTask& record) {
  if (!store.IsLoaded()) return;
  pugi::xml_document scratch;
  Write(scratch, record);
  store.Upsert(scratch.first_child());
}

}  // namespace game
