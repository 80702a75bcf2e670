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
};

}  // namespace game
