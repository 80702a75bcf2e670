#pragma once
#include <vector>

#include "game/state/ModelAnimals.h"
#include "game/state/ModelBuff.h"
#include "game/state/ModelBuild.h"
#include "game/state/ModelTask.h"

namespace game {

// The records of the record files as the game works on them: animal purchases, the runner
// challenge's animal draws, the boosts owned and the quests. The owning feature saves each change
// to its store at once.
struct SavedRecords {
  std::vector<ModelBuild> buildInfoList;
  std::vector<ModelAnimals> AnimalsInfoList;
  std::vector<ModelBuff> buffInfoList;
  std::vector<ModelTask> taskInfoList;

  static SavedRecords& Get() {
    static SavedRecords records;
    return records;
  }
  // Back to the values before loading, as in a fresh process.
  void Reset() { *this = SavedRecords{}; }
};

}  // namespace game
