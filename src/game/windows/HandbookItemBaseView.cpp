/*
 * Builds a list cell holding both mirrored entry layouts, then fills one and hides the other for
 * the level it is given. A cell can be refilled with another level, so UpdateContent sets the
 * active state of both sides.
 */
#include "game/windows/HandbookItemBaseView.h"

#include "engine/Node.h"
#include "game/presentation/HudStyle.h"
#include "game/state/GameTables.h"
#include "game/state/SavedRecords.h"
#include "game/windows/IllustratedHandbookItemView.h"

namespace game {

engine::Node* HandbookItemBaseView::Build(engine::Node* content) {
  engine::Node* cell = hud::Box(content, "HandbookCell", {0, 0}, {600, kHeight});
  auto* v = cell->AddComponent<HandbookItemBaseView>();
  v->LeftItem = IllustratedHandbookItemView::Build(cell, "LeftItem", false)->GetComponent<IllustratedHandbookItemView>();
  v->RightItem = IllustratedHandbookItemView::Build(cell, "RightItem", true)->GetComponent<IllustratedHandbookItemView>();
  return cell;
}

void HandbookItemBaseView::UpdateContent(int item) {
  // A level outside the list leaves the cell with its previous content.
  if (item < 1 || item > static_cast<int>(SavedRecords::Get().buildInfoList.size())) return;
  animalLevel = item;
  node()->SetName("HandbookCell" + std::to_string(item));
  const ModelBuild& model = SavedRecords::Get().buildInfoList[item - 1];
  // A level without an era entry is shown with a default EraConfig.
  EraConfig era;
  if (auto it = GameTables::Get().LevelEraMap.find(model.BuildLv); it != GameTables::Get().LevelEraMap.end())
    era = it->second;
  // Level 7 uses LeftItem, level 8 RightItem.
  const bool odd = item % 2 == 1;
  IllustratedHandbookItemView* used = odd ? LeftItem : RightItem;
  IllustratedHandbookItemView* other = odd ? RightItem : LeftItem;
  other->node()->SetActive(false);
  used->node()->SetActive(true);
  used->InitItemData(model, era);
}

}  // namespace game
