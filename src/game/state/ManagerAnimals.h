#pragma once
#include <vector>

#include "game/state/FieldMap.h"
#include "game/state/ModelAnimals.h"
#include "game/state/RecordFile.h"

namespace game {

// The runner challenge's animal draws in "AnimalsXML", copied from the "Animals" table.
class ManagerAnimals {
 public:
  static RecordFile store;
  static FieldMapList animalsDataList;

  static void LoadAnimalsInfoxml(const FieldMapList& rows);
  // Sorted by num.
  static std::vector<ModelAnimals> GetAnimalsXmlData();
};

}  // namespace game
