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
  // Slots of the largest board (a member's).
  static constexpr int kMaxSlots = 15;

  // At every start of the main scene; a first start gets one level-1 animal and three empty slots.
  static void LoadBlockInfoXml();
  static std::vector<ModelBlock> GetBlockXmlData();
  static void SetBlockXmlData(const ModelBlock& record);
  // Several slots in one file write (a merge, move or swap changes two).
  static void SetBlockXmlData(std::initializer_list<ModelBlock> records);
  // Checks the loaded board against the board's limits: records whose id is not a slot of the
  // largest board (or repeats one) are dropped, a bad level or state empties that slot, gaps are
  // filled, a board that was `rebuilt` or kept no record gets `slots` slots, and runners beyond
  // `maxRunners` go back to the board. Written once when anything changed, with one log line.
  // Returns the levels of the runners sent back.
  static std::vector<int> Repair(int slots, bool rebuilt, int maxSlots, int maxRunners, int maxLevel);
  // A blank record when there is no file or it is empty; nothing when that slot has no record.
  static std::optional<ModelBlock> GetBlockXmlDataById(int id);
};

}  // namespace game
