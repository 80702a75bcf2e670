#pragma once
#include <initializer_list>
#include <optional>
#include <vector>

#include "game/state/ModelBlock.h"
#include "game/state/RecordFile.h"

namespace game {

// The saved board: one record per slot in "BlockInfoXML".
class ManagerBlock {
 public:
  static RecordFile store;

  // At every start of the main scene; a first start gets one level-1 animal and three empty slots.
  static void LoadBlockInfoXml();
  static std::vector<ModelBlock> GetBlockXmlData();
  static void SetBlockXmlData(const ModelBlock& record);
  // Several slots in one file write (a merge, move or swap changes two).
  static void SetBlockXmlData(std::initializer_list<ModelBlock> records);
  // A blank record when there is no file or it is empty; nothing when that slot has no record.
  static std::optional<ModelBlock> GetBlockXmlDataById(int id);
};

}  // namespace game
