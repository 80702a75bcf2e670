#pragma once
#include <vector>

#include "game/state/FieldMap.h"
#include "game/state/ModelBuff.h"
#include "game/state/RecordFile.h"

namespace game {

// Boost and equipment levels in "BuffInfoXML", created from the "BuffInfo" table; not written
// after creation.
class ManagerBuff {
 public:
  static RecordFile store;
  static FieldMapList buffConfigList;

  static void LoadBuffInfoXml(const FieldMapList& rows);
  static std::vector<ModelBuff> GetBuffXmlData();
  // Levels and types below 0 become 0, a state outside 0..2 becomes 2 (locked); true when
  // anything changed (written once, one log line).
  static bool Repair();
  // By BuffState, then BuffType, then BuffId.
  static std::vector<ModelBuff> SortList(std::vector<ModelBuff> list);
};

}  // namespace game
