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
  // Checks the saved draws against the table `rows`: a record whose num is not a number, has no
  // row in the table or repeats one is dropped; a field that is missing, not a number or out of
  // range (a chance outside 0..1, a negative value, a min above its max) takes the table row's
  // value. Written once when anything changed, with one log line; true then.
  static bool Repair(const FieldMapList& rows);
};

}  // namespace game
