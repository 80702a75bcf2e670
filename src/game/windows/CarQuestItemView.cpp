/*
 * Shows one task as a row and pays its reward. InitData copies the task, reads its description and
 * award from the config table, and shows either the progress or the claim button. GetReward checks
 * the task again, pays into the wallet, records the claim and then works out the HUD markers
 * afresh from the saved task list. The numeric task id decides the kind of task, and ranking tasks
 * are judged by the session's rank instead of a progress count.
 */
#include "game/windows/CarQuestItemView.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/state/GameTables.h"
#include "game/state/ManagerTask.h"
#include "game/state/NumberParse.h"
#include "game/state/PlayerProgress.h"
#include "game/state/SavedRecords.h"
#include "game/state/SessionCounters.h"
#include "game/state/Wallet.h"
#include "game/state/XMLFileMgr.h"

namespace game {

namespace {
// An id that is not a number becomes -1, which lies outside every range tested below, so such a
// task has no kind.
int Id(const std::string& taskId) { return NumberParse::Int(taskId).value_or(-1); }

std::string Field(const FieldMap& row, const std::string& key) {
  auto it = row.find(key);
  return it == row.end() ? std::string() : it->second;
}

// The pointer leads into the table's own list, so use it at once and don't keep it; null means
// that no row has this id.
const FieldMap* ConfigRow(const std::string& taskId) {
  for (const FieldMap& row : GameTables::Get().taskConfigList)
    if (Field(row, "TaskId") == taskId) return &row;
  return nullptr;
}
}  // namespace

bool CarQuestItemView::IsDaily(const std::string& taskId) {
  const int id = Id(taskId);
  return id >= 1900 && id <= 1999;
}
bool CarQuestItemView::IsRanking(const std::string& taskId) {
  const int id = Id(taskId);
  return id >= 1872 && id <= 1881;
}
// Ends right below the ranking ids, which start at 1872. Ids 1882 to 1899 belong to none of the
// three kinds.
bool CarQuestItemView::IsAchievement(const std::string& taskId) {
  const int id = Id(taskId);
  return id >= 0 && id < 1872;
}

// A lower rank is better: with a target of 10, rank 7 is done and rank 12 is not. A rank of 0 or
// less never counts.
bool CarQuestItemView::RankDone(const ModelTask& task) {
  return SessionCounters::Get().rank > 0 && task.NeedAchieveNum >= SessionCounters::Get().rank;
}

bool CarQuestItemView::Claimable(const ModelTask& task) {
  if (task.IsGet == 1) return false;
  return IsRanking(task.TaskId) ? RankDone(task) : task.CurAchieveNum >= task.NeedAchieveNum;
}

// Up to level 7 the answer is false, whatever the saved tasks say.
bool CarQuestItemView::AnyClaimable() {
  if (PlayerProgress::Get().getMaxBuildLv <= 7) return false;
  return std::any_of(SavedRecords::Get().taskInfoList.begin(), SavedRecords::Get().taskInfoList.end(), &Claimable);
}

void CarQuestItemView::ShowMarkers(bool on) {
  MainHud* hud = MainHud::Instance();
  if (!hud) return;
  if (hud->newTipObj) hud->newTipObj->SetActive(on);
  if (hud->questsNewObj) hud->questsNewObj->SetActive(on);
}

void CarQuestItemView::InitData(const ModelTask& taskModel) {
  if (_badgeMap.empty())
    for (const auto& [name, sprite] : SpriteBadges) _badgeMap[name] = sprite;
  // A copy, so later changes to the caller's task don't reach this row; GetReward works on it.
  info = taskModel;
  const FieldMap* row = ConfigRow(info.TaskId);
  if (!row) engine::Log("CarQuestItemView: no table row for the task " + info.TaskId);
  if (descriptionText) {
    std::string text = row ? Field(*row, XMLFileMgr::GetTaskDescSuffix()) : std::string();
    if (text.empty() && row) text = Field(*row, "Desc_EN");
    descriptionText->SetText(text);
  }

  // "type|amount"; a row without one shows no reward rather than a wrong one.
  const std::string award = row ? Field(*row, "Award") : std::string();
  // "2|50" gives type 2 and amount 50. Without a bar the whole text is read as the type and the
  // amount is 0.
  const size_t bar = award.find('|');
  rewardType = NumberParse::Int(award.substr(0, bar)).value_or(0);
  rewardNum = BigNumber(bar == std::string::npos ? 0.0 : NumberParse::Double(award.substr(bar + 1)).value_or(0), 0);

  const bool ranking = IsRanking(info.TaskId);
  const bool finished = ranking ? RankDone(info) : info.CurAchieveNum >= info.NeedAchieveNum;
  if (!finished) {
    if (ranking) {
      if (progressText) progressText->SetText("0/1");
      if (progressImg) progressImg->fillAmount = 0;
    } else {
      if (progressText) progressText->SetText(std::to_string(info.CurAchieveNum) + "/" + std::to_string(info.NeedAchieveNum));
      // The cast makes this a float division, so 3 of 4 fills 0.75 where integers would give 0; a
      // target of 0 leaves the bar empty.
      if (progressImg)
        progressImg->fillAmount = info.NeedAchieveNum > 0 ? static_cast<float>(info.CurAchieveNum) / info.NeedAchieveNum : 0;
    }
    if (ClaimBtn) ClaimBtn->SetActive(false);
    if (reward) reward->SetActive(true);
  } else {
    // Shows the target on both sides, so 12 of 10 reads "10/10".
    if (progressText)
      progressText->SetText(ranking ? "1/1" : std::to_string(info.NeedAchieveNum) + "/" + std::to_string(info.NeedAchieveNum));
    if (progressImg) progressImg->fillAmount = 1;
    if (ClaimBtn) ClaimBtn->SetActive(true);
    if (reward) reward->SetActive(false);
    // Rows only switch the markers on; an unfinished row must not clear what another row has
    // raised.
    ShowMarkers(true);
  }

  if (RewardIcon) {
    if (ranking) {
      // Maps ids 1872 to 1881 to badge names "1" to "10"; a name without a sprite falls back to
      // the trophy.
      const std::string name = std::to_string(Id(info.TaskId) - 1871);
      auto it = _badgeMap.find(name);
      RewardIcon->sprite = it == _badgeMap.end() ? "ui/trophy" : it->second;
      RewardIcon->node()->SetSize({100, 100});
    } else if (rewardType == 2) {
      RewardIcon->sprite = SpriteDiamond;
      RewardIcon->node()->SetSize({100, 85});
    } else {
      RewardIcon->sprite = SpriteBottle;
      RewardIcon->node()->SetSize({90, 90});
    }
  }
  if (badgeText) {
    badgeText->node()->SetActive(ranking);
    if (ranking) badgeText->SetText(std::to_string(Id(info.TaskId) - 1871));
  }
  if (rewardSmallIcon) rewardSmallIcon->sprite = rewardType == 2 ? SpriteDiamond : SpriteBottle;
  if (RewardText) RewardText->SetText("X" + rewardNum.ToString());
}

void CarQuestItemView::GetCoins() {
  MainHud* hud = MainHud::Instance();
  if (hud) hud->ShowCongratulationViewWithIcon(SpriteBottle, "", 165, 200, false);
  Wallet::Change(Currency::Coins, "+", rewardNum);
  if (SoundManager* s = SoundManager::Instance()) s->SoundCurrencyExchange();
}

void CarQuestItemView::GetDiamond() {
  Wallet::Change(Currency::Diamond, "+", rewardNum);
  if (MainHud* hud = MainHud::Instance()) hud->ShowDiamondAnimation();
  if (SoundManager* s = SoundManager::Instance()) s->SoundRewardClaim();
}

void CarQuestItemView::GetReward() {
  // A press on a row that is not finished (or was claimed a frame ago) pays nothing.
  if (!Claimable(info)) return;
  if (rewardType == 1) GetCoins();
  else GetDiamond();
  // Marking the row's own copy blocks a second press. The entry in the saved list needs the mark
  // as well, since AnyClaimable reads that list just below.
  info.IsGet = 1;
  ManagerTask::SetTaskXmlData(info);
  for (ModelTask& t : SavedRecords::Get().taskInfoList)
    if (t.TaskId == info.TaskId) t.IsGet = 1;
  // Cleared first and raised again only if another task is still waiting.
  ShowMarkers(false);
  if (AnyClaimable()) ShowMarkers(true);
  // Called after the claim is recorded, so a listener that reads the saved list finds this task
  // already taken.
  if (claimed) claimed();
  if (SoundManager* s = SoundManager::Instance()) s->SoundUIOpen();
}

}  // namespace game
