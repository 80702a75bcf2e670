/*
 * Lists the mists of the current era by following their chain in the tables, and shows one cell
 * for each. Cells are made on demand and kept.
 */
#include "game/flow/mist/MistScroller.h"

#include "engine/Node.h"
#include "engine/ui/ScrollList.h"
#include "game/flow/mist/MistItem.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"

namespace game {

std::vector<int> MistScroller::EraMistIds() {
  const int era = DataManager::CurEra();
  std::vector<int> ids;
  // Era 2 starts at id 200, and -1 ends the chain. The limit of 100 ids stops a chain that loops
  // back on itself.
  for (int id = era * 100; id != -1 && ids.size() < 100;) {
    auto it = GameTables::Get().MistMap.find(id);
    // An unknown id or a mist of another era also ends the list.
    if (it == GameTables::Get().MistMap.end() || it->second.Era != era) break;
    ids.push_back(id);
    id = it->second.NextId;
  }
  return ids;
}

void MistScroller::OnEnable() {
  if (!list || !list->content()) return;
  const std::vector<int> ids = EraMistIds();
  // Makes just the missing cells: with 8 kept and 10 needed, two are added.
  while (cells_.size() < ids.size() && makeCell) {
    MistItem* cell = makeCell(list->content());
    if (!cell) break;
    cells_.push_back(cell);
  }
  // Cells are kept between eras and reused; those past the era's count wait hidden.
  for (size_t i = 0; i < cells_.size(); ++i) {
    const bool used = i < ids.size();
    cells_[i]->node()->SetActive(used);
    if (used) cells_[i]->UpdateContent(ids[i]);
  }
  // Laid out after cells were shown or hidden, so the scroll position applies to the new set.
  list->Layout();
  list->SetNormalizedPosition(0);
}

}  // namespace game
