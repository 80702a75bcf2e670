#pragma once
#include <string>
#include <vector>

#include "game/state/FieldMap.h"
#include "game/state/ModelBuild.h"
#include "game/state/RecordFile.h"

namespace game {

// Purchase history per animal level in "BuildInfoXML", created from the "BuildInfo" table.
class ManagerBuild {
 public:
  static RecordFile store;
  static FieldMapList buildConfigList;
  static inline const std::string CarFreeBuildInfoXML = "FreeBuildInfo";

  static void LoadBuildInfoXml(const FieldMapList& rows);
  // Sorted by level.
  static std::vector<ModelBuild> GetBuildXmlData();
  static void SetBuildXmlData(const ModelBuild& record);
  // Records of a level outside 1..maxLevel are dropped, negative counts become 0; true when
  // anything changed (written once, one log line).
  static bool Repair(int maxLevel);
};

}  // namespace game
