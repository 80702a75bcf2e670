/*
 * Fills one cell of the mist list with the mist's name, the share of income it adds over the mist
 * before it, and a tick if it is bought.
 */
#include "game/flow/mist/MistItem.h"

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/flow/mist/RebornController.h"
#include "game/presentation/StringExtensions.h"
#include "game/state/DataManager.h"
#include "game/state/GameTables.h"

namespace game {

namespace {
float BonusOf(int id) {
  auto it = GameTables::Get().MistMap.find(id);
  return it == GameTables::Get().MistMap.end() ? 0.0f : it->second.Bonus;
}
}  // namespace

void MistItem::OnEnable() {
  // An id of 0 marks a cell that has been given no mist yet, so waking it looks nothing up.
  if (id != 0) UpdateContent(id);
}

void MistItem::UpdateContent(int num) {
  id = num;
  // Mist 100 opens the chain and has none before it, so its whole bonus counts: 0.1 shows as 10%.
  if (num == 100) {
    lastid = 0;
    oldbuff = 0;
  } else {
    lastid = DataManager::GetLastMistID(num);
    oldbuff = BonusOf(lastid);
  }
  newbuff = BonusOf(num);
  bonus = RebornController::BonusStep(newbuff, oldbuff);
  const std::string share =
      StringExtensions::Format(StringExtensions::Localize("mist_bonus0"), {std::to_string(bonus)}) + "%";
  if (Name)
    Name->SetText(StringExtensions::Localize(MistNamePrefix + std::to_string(num)) + "(" +
                  StringExtensions::Format("<color=#E38B38>{0}</color>", {share}) + ")");
  // Ids grow along the chain, so comparing them is enough: a current mist of 102 ticks 100, 101
  // and 102.
  if (Tick) Tick->SetActive(DataManager::CurMistId() >= num);
}

}  // namespace game
