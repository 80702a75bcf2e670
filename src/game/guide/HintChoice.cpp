/*
 * Picks the slots a hint should point at, from the saved records of the animals on the board. Both
 * searches first reduce the slots to a list of levels with 0 for "does not count", then compare
 * levels by index, so slot order decides between equal candidates.
 */
#include "game/guide/HintChoice.h"

#include <optional>

#include "game/board/Block.h"

namespace game {

namespace {
// The saved level of the animal standing (not running) on the slot; 0 when none stands there.
int StandingLevel(const Block* b) {
  if (!b || !b->animal) return 0;
  const std::optional<ModelBlock> r = b->Record();
  return r && r->BuildLv != 0 && r->BuildState == 0 ? r->BuildLv : 0;
}
}  // namespace

bool HintChoice::Standing(const Block* b) { return StandingLevel(b) != 0; }

Block* HintChoice::RunningPair(const std::vector<Block*>& slots) {
  std::vector<int> levels;  // of the animals running from each slot; 0 for none
  levels.reserve(slots.size());
  for (const Block* b : slots) {
    const std::optional<ModelBlock> r = b && b->animal ? b->Record() : std::nullopt;
    levels.push_back(r && r->BuildLv != 0 && r->BuildState != 0 ? r->BuildLv : 0);
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    if (levels[i] == 0) continue;
    for (size_t j = i + 1; j < slots.size(); ++j)
      if (levels[j] == levels[i]) return slots[i];
  }
  return nullptr;
}

// With levels 3, 1, 2, 1 a merge hint joins the second slot to the fourth. Without merge the first
// standing animal returns at once, so a sale can come up only after a failed search for a pair.
HintChoice HintChoice::Choose(const std::vector<Block*>& slots, bool merge, bool boardFull) {
  std::vector<int> levels;
  levels.reserve(slots.size());
  for (const Block* b : slots) levels.push_back(StandingLevel(b));
  for (size_t i = 0; i < slots.size(); ++i) {
    if (levels[i] == 0) continue;
    if (!merge) return {Kind::Send, slots[i], nullptr};
    for (size_t j = i + 1; j < slots.size(); ++j)
      if (levels[j] != 0 && levels[j] == levels[i]) return {Kind::Merge, slots[i], slots[j]};
  }
  HintChoice sell;
  if (!boardFull) return sell;
  int sellLevel = 0;
  for (size_t i = 0; i < slots.size(); ++i)
    if (levels[i] != 0 && (!sell.from || levels[i] < sellLevel)) {
      sell = {Kind::Sell, slots[i], nullptr};
      sellLevel = levels[i];
    }
  return sell;
}

}  // namespace game
