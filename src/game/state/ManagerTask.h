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
};

}  // namespace game
