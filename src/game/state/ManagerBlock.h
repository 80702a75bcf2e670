#pragma once
#include <initializer_list>
#include <optional>
#include <vector>

#include "game/state/ModelBlock.h"
#include "game/state/RecordFile.h"

namespace game {

// The saved board: one record per slot in "BlockInfoXML". It is the one owner of what the slots
// hold: a slot of the board (Block) reads its record from here, and every change goes through
// here, so the board and its save cannot disagree.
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
  // Slot `id`'s record; nothing when it has none (no blank stands in).
  static std::optional<ModelBlock> RecordOf(int id);

  // What the slots hold changes only through these; a slot without a record is left alone.
  // Slot `to`, which held nothing, takes what `from` held, running mark and all; `from` empties.
  // One write.
  static void Move(int from, int to);
  // Slots `a` and `b` trade what they hold; one write.
  static void Swap(int a, int b);
  // Slot `id` holds nothing any more (its animal was sold).
  static void Empty(int id);
  // The animal on slot `id` runs on the planet, or is back on the board.
  static void SetRunning(int id, bool running);
};

}  // namespace game
