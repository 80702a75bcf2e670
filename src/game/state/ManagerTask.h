#pragma once
#include <vector>

#include "game/state/FieldMap.h"
#include "game/state/ModelTask.h"
#include "game/state/RecordFile.h"

namespace game {

// Quest and achievement progress in "TaskInfoXML", created from the "TaskInfo" table.
class ManagerTask {
 public:
  static RecordFile store;
  static FieldMapList taskConfigList;

  static void LoadTaskInfoXml(const FieldMapList& rows);
  static std::vector<ModelTask> GetTaskXmlData();
  static void SetTaskXmlData(const ModelTask& record);
  // Counts below 0 become 0, a claim flag other than 0 or 1 becomes 0; true when anything
  // changed (written once, one log line).
  static bool Repair();
};

}  // namespace game
