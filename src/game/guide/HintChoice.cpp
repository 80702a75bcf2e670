#include "game/guide/HintChoice.h"

#include "game/board/Block.h"

namespace game {

bool HintChoice::Standing(const Block* b) {
  return b && b->animal && b->info && b->info->BuildLv != 0 && b->info->BuildState == 0;
}

Block* HintChoice::RunningPair(const std::vector<Block*>& slots) {
  auto running = [](const Block* b) { return b && b->animal && b->info && b->info->BuildLv != 0 && b->info->BuildState != 0; };
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!running(slots[i])) continue;
    for (size_t j = i + 1; j < slots.size(); ++j)
      if (running(slots[j]) && slots[j]->info->BuildLv == slots[i]->info->BuildLv) return slots[i];
  }
  return nullptr;
}

HintChoice HintChoice::Choose(const std::vector<Block*>& slots, bool merge, bool boardFull) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!Standing(slots[i])) continue;
    if (!merge) return {Kind::Send, slots[i], nullptr};
    for (size_t j = i + 1; j < slots.size(); ++j)
      if (Standing(slots[j]) && slots[j]->info->BuildLv == slots[i]->info->BuildLv) return {Kind::Merge, slots[i], slots[j]};
  }
  HintChoice sell;
  if (!boardFull) return sell;
  for (Block* b : slots)
    if (Standing(b) && (!sell.from || b->info->BuildLv < sell.from->info->BuildLv)) sell = {Kind::Sell, b, nullptr};
  return sell;
}

}  // namespace game
