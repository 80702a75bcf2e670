/*
 * Runs one animal on the board: dragging, merging, moving, selling and sending it out as a runner
 * on the planet. A drag ends in OnEndDrag, which sells over the bin, or may start a runner and
 * then passes the slot underneath to DropOnBlock, which chooses between a merge and a change of
 * place. The animal and its slot point at each other, and ManagerBlock keeps the slot's record, so
 * all three have to change together. A runner also counts in the income per second and in roleNum;
 * hasRole, the slot and the record must agree with those totals.
 */
#include "game/board/Animal.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsManagerScript.h"
#include "game/board/Block.h"
#include "game/board/AnimalBoard.h"
#include "game/board/BuildRow.h"
#include "game/board/MainGame.h"
#include "game/board/RandomTrackOnSphere.h"
#include "game/board/Role.h"
#include "game/board/SuperMergeOffer.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"
#include "game/presentation/effects/FlashBloom.h"
#include "game/state/DataManager.h"
#include "game/state/Global.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/MergeRule.h"
#include "game/state/PlayerProgress.h"
#include "game/state/TutorialProgress.h"
#include "game/state/Wallet.h"

namespace game {

namespace {

// Dropped anywhere on the (round) recycle bin, an animal is sold.
bool OverBin(const engine::Node* bin, glm::vec2 p) {
  const engine::Rect r = bin->WorldRect();
  // The radius is half the longer side, so a bin of 120 by 100 takes animals whose centre is
  // within 60 of its own.
  return glm::distance(r.Center(), p) <= 0.5f * std::max(r.max.x - r.min.x, r.max.y - r.min.y);
}

bool GuideMaskShown() {
  MainHud* canvas = MainHud::Instance();
  return canvas && canvas->GuideLayer && canvas->GuideLayer->activeInHierarchy();
}

void StopHint() {
  if (MainGame* game = MainGame::Instance()) game->StopGuideAnimation();
}

void SetPlayerControl(bool on) {
  if (MainGame* game = MainGame::Instance()) game->SetPlayerControl(on);
}

// A runner left the planet: with none left the income is nothing, whatever rounding the adds and
// subtractions left over.
void RunnerLeft() {
  --PlayerProgress::Get().roleNum;
  if (PlayerProgress::Get().roleNum <= 0 && PlayerProgress::Get().incomeSec.number != 0)
    if (MainHud* canvas = MainHud::Instance()) canvas->ClearIncomeSec();
}

void Warn(const std::string& text) {
  if (MainHud* canvas = MainHud::Instance()) canvas->ShowWarning(text);
}

SoundManager* Sound() { return SoundManager::Instance(); }

}  // namespace

void Animal::Start() {
  _rectTrans = node();
  icon = GetComponent<engine::Image>();
  InitBuildingData();
  // The resting place that Return goes back to; whatever moves the animal to another slot must
  // update it.
  m_Origin = node()->localPosition;
}

void Animal::OnDestroy() {
  // The runner goes with its animal.
  if (engine::Node* r = role.get()) r->Destroy();
}

// Derives the data row, the merge experience and the icon from level, so level must be set first.
// DoMerge calls it right after making an animal, possibly before Start, which is why the icon is
// looked up here as well.
void Animal::InitBuildingData() {
  buildInfo = BuildRow::Of(level);
  exp = BuildRow::MergeExp(buildInfo);
  if (!icon) icon = GetComponent<engine::Image>();
  if (!icon) return;
  icon->sprite = MainHud::AnimalIconOf(level);
}

// Lights the usable slots whose record has this animal's level, leaving out its own slot, to show
// where a drop would merge.
void Animal::CompoundCheck() {
  AnimalBoard* board = AnimalBoard::Instance();
  if (!board) return;
  const int count = board->UsableSlotCount();
  for (int i = 0; i < count; ++i) {
    game::Block* slot = board->Slots()[i];
    if (slot == Block) continue;
    const std::optional<ModelBlock> record = slot->Record();
    if (record && record->BuildLv == level) slot->Light();
  }
}

// Dims all slots rather than only the lit ones, so nothing has to remember which those were.
void Animal::CompoundCheckDismiss() {
  if (AnimalBoard* board = AnimalBoard::Instance())
    for (game::Block* slot : board->Slots()) slot->Dim();
}

// With byTrigger set, as for a drop by hand, the merge may first turn into a super-merge offer;
// otherwise superLevel goes straight to DoMerge.
void Animal::Merge(Animal* other, bool byTrigger, int superLevel) {
  if (!other) return;
  if (byTrigger) {
    // Without a super-merge window in the scene there is nothing to offer, and no chance is drawn.
    const bool offer = SuperMergeOffer::window && !GuideMaskShown() &&
                       level < PlayerProgress::Get().getMaxBuildLv - 1 && engine::Random::Value() < 0.05f &&
                       AdsManagerScript::IsRewardedAdReady() && !isOnAutoMerge && !other->isOnAutoMerge &&
                       !WindowFlags::isUIOpen && !WindowFlags::isPopUp && !_bIsSuperMerger;
    // The offer needs a level at least two below the highest: with a highest level of 10, level 8
    // qualifies and 9 does not. It then comes up in about one of twenty tries, if the other
    // conditions hold as well. Nothing has merged yet at this point; the window gets both animals.
    if (offer) {
      SuperMergeOffer::window->SetView(this, other);
      // While this is set the check above fails; ResetSuperMerge is what clears it.
      _bIsSuperMerger = true;
      StartRoutine(ResetSuperMerge());
      return;
    }
    superLevel = -1;
  }
  DoMerge(other, superLevel);
}

// Merges this animal into the other one's slot. Both records are rewritten, both animals are
// destroyed and a new one is made in the target slot, so neither old animal may be used by a
// caller afterwards.
void Animal::DoMerge(Animal* other, int superLevel) {
  game::Block* target = other ? other->Block : nullptr;
  game::Block* mine = Block;
  if (!target || !mine || !target->Record() || !mine->Record()) return;
  target->ShowMergeEffect();
  // At the top level the effect above still plays, but nothing else changes.
  if (level >= maxLevel) return;

  MainHud* canvas = MainHud::Instance();
  MainGame* game = MainGame::Instance();
  AnimalBoard* board = AnimalBoard::Instance();
  // ReachLevel opens the unlock window for a new highest level, so the ordinary merge sound is
  // left out in that case.
  const bool newLevel = ReachLevel(level + 1);
  if (!newLevel)
    if (SoundManager* sound = Sound()) sound->SoundMerge(false);

  if (board) board->ShowMergeExperience(other->node()->WorldPosition());
  if (MergeRule::CountsForQuest() && game) game->UpdateDailyTask(MergeRule::kMergeQuest);

  const int result = MergeRule::ResultLevel(level, superLevel);
  // Kept now because the loop below clears hasRole, while the records and the new animal still
  // need to know who was running.
  const bool mineRan = hasRole;
  const bool otherRan = other->hasRole;

  // Both runners come off the planet; the records are saved once below with their new contents.
  for (Animal* a : {this, other}) {
    if (!a->hasRole) continue;
    engine::Node* r = a->role.get();
    const Role* runner = r ? r->GetComponent<Role>() : nullptr;
    // Takes off what this runner was paying, or the data row's figure if its node is already gone.
    // This must come before RunnerLeft, which clears leftover income once no runner remains; the
    // other way round, the subtraction would hit the cleared total.
    if (canvas) canvas->UpdateIncomeSec("-", runner ? runner->profitSec : BuildRow::ProfitSec(a->buildInfo));
    RunnerLeft();
    a->hasRole = false;
    if (r) r->Destroy();
    a->role = nullptr;
  }
  MergeRule::MoveRecords(mine->BlockId, target->BlockId, result, mineRan, otherRan);
  mine->SetRunning(false);
  target->SetRunning(false);
  mine->SetLevel(0);
  target->SetLevel(result);
  // The links are cut in both directions before the nodes go, so no slot is left pointing at a
  // destroyed animal.
  mine->animal = nullptr;
  target->animal = nullptr;
  Block = nullptr;
  other->Block = nullptr;
  if (mineRan || otherRan) MainHud::RefreshRoleCounter();

  engine::Node* layer = node()->parent();
  engine::Node* made = engine::Resources::Instantiate(AnimalBoard::AnimalPrefab, layer);
  if (Animal* merged = made ? made->GetComponent<Animal>() : nullptr) {
    made->localPosition = other->node()->localPosition;
    merged->m_Origin = made->localPosition;
    merged->isOnAutoMerge = isOnAutoMerge;
    // If either animal was running, this makes DelayToSetting send the merged one to the planet
    // again.
    merged->isAutoMergeForRunning = isAutoMergeForRunning || mineRan || otherRan;
    merged->level = result;
    merged->Block = target;
    target->animal = merged;
    merged->InitBuildingData();
    // Started on the new animal, because this one is destroyed below.
    merged->StartRoutine(merged->DelayToSetting());
  } else {
    engine::Log("Animal: no animal prefab for a merge result");
  }

  // The experience comes from this animal's own level, not from the result, and is copied before
  // the node is destroyed.
  const int mergedExp = exp;
  other->node()->Destroy();
  node()->Destroy();
  if (game) game->RefreshLevelData(mergedExp, newLevel);

  MergeRule::SaveHighestLevel();
  if (PlayerProgress::Get().getMaxBuildLv == 3 && canvas) {
    if (canvas->speedBtn) canvas->speedBtn->SetActive(true);
    // Same rule as the HUD's start-up: no shop window, no button that does nothing.
    if (canvas->shopBtn) canvas->shopBtn->SetActive(canvas->store != nullptr);
  }
  FlashBloom::SetShake();
  // Automatic merges do not count as the player's tutorial step.
  if (!isOnAutoMerge) TutorialProgress::Report(TutorialType::Merge);
}

// Returns true only if this level is a new highest one, after opening the unlock window,
// refreshing the HUD and saving.
bool Animal::ReachLevel(int reached) {
  if (!MergeRule::ReachLevel(reached)) return false;
  MainHud* canvas = MainHud::Instance();
  // The window reads the new highest level as it opens.
  if (canvas && canvas->buildingUnlock) canvas->buildingUnlock->SetActive(true);
  MergeRule::AfterNewHighestLevel();
  if (canvas) {
    canvas->InitCanvas();
    canvas->InitShowBuild();
  }
  MergeRule::SaveHighestLevel();
  return true;
}

// Swaps places with the animal on the target slot, or moves there if the slot has none. Both slots
// need a record.
void Animal::ChangeLocation(game::Block* target) {
  game::Block* mine = Block;
  if (!target || !mine || !target->Record() || !mine->Record()) return;
  if (Animal* theirs = target->animal) {
    // m_Origin is updated along with the position, so a Return started by the drop settles the
    // animal here and not at its old slot.
    node()->localPosition = target->node()->localPosition;
    m_Origin = node()->localPosition;
    theirs->node()->localPosition = mine->node()->localPosition;
    theirs->m_Origin = theirs->node()->localPosition;
    ManagerBlock::Swap(mine->BlockId, target->BlockId);
    // Read after the swap, so each slot shows what the other had: levels 3 and 5 become 5 and 3.
    mine->SetLevel(mine->Record()->BuildLv);
    mine->SetRunning(mine->IsRunning());
    target->SetLevel(target->Record()->BuildLv);
    target->SetRunning(target->IsRunning());
    mine->animal = theirs;
    theirs->Block = mine;
    target->animal = this;
    Block = target;
    node()->SetAsLastSibling();
    theirs->node()->SetAsLastSibling();
    StartRoutine(DelayToSetting());
    theirs->StartRoutine(theirs->DelayToSetting());
  } else {
    mine->SetLevel(0);
    target->SetLevel(level);
    // The running state goes with the animal, or the old slot keeps a runner of nothing.
    ManagerBlock::Move(mine->BlockId, target->BlockId);
    mine->SetRunning(false);
    target->SetRunning(hasRole);
    node()->localPosition = target->node()->localPosition - glm::vec3(0, 8, 0);
    // Taken after the offset of 8, so that Return keeps the animal at the same height in the slot.
    m_Origin = node()->localPosition;
    mine->animal = nullptr;
    target->animal = this;
    Block = target;
    isOnAutoMerge = false;
    StartRoutine(DelayToSetting());
  }
  if (SoundManager* sound = Sound()) sound->SoundLocationSwitch();
}

// The runner is stopped first because CallRunnerBack lowers the runner count only while the slot
// still has its record, and that is emptied further down.
void Animal::Sell2Destroy() {
  // A runner sold leaves the planet with it.
  StopRunning();
  Wallet::Change(Currency::Coins, "+", BuildRow::Price(buildInfo));
  if (game::Block* slot = Block) {
    ManagerBlock::Empty(slot->BlockId);
    slot->SetLevel(0);
    slot->animal = nullptr;
  }
  Block = nullptr;
  node()->Destroy();
  if (MainHud* canvas = MainHud::Instance()) canvas->TrashSmokeEffectShow();
}

// Puts a runner for this animal on the planet if it has none, there is room and its slot has a
// record. When restoring, the runner is marked as started and its income is not added here.
void Animal::CreateRoleOnCycle(engine::Node* /*start*/, bool restoring, glm::vec3 MousePos) {
  if (ManagerUserInfo::GetIntDataByKey("NewPlayerStep2") == 0) return;
  MainGame* game = MainGame::Instance();
  if (!hasRole && PlayerProgress::Get().roleNum < PlayerProgress::Get().roleMaxNum && Block && Block->Record() &&
      game && game->Sphere) {
    // The names are indexed from zero, so level 1 takes the first; the clamp keeps the index
    // inside the list for levels out of range.
    const std::string path = std::string(Global::AnimalFolder) + std::string(Global::AnimalNames[std::clamp(level, 1, maxLevel) - 1]);
    engine::Node* made = engine::Resources::Instantiate(path, game->Sphere, false);
    Role* runner = made ? made->GetComponent<Role>() : nullptr;
    if (runner) {
      made->localScale = glm::vec3(1.5f);
      runner->level = level;
      role = made;
      hasRole = true;
      // The slot's look and its record are set separately, and both must say that the animal is
      // running.
      Block->SetRunning(true);
      ManagerBlock::SetRunning(Block->BlockId, true);
      if (buildInfo.empty()) buildInfo = BuildRow::Of(level);
      runner->circleTime = BuildRow::CircleTime(buildInfo);
      runner->profitSec = BuildRow::ProfitSec(buildInfo);
      // The income of one circleTime, in the same units: 5 per second with a circleTime of 4 gives
      // 20.
      runner->value = BigNumber(runner->profitSec.number * runner->circleTime, runner->profitSec.units);
      if (restoring) {
        runner->isStart = true;
      } else if (MainHud* canvas = MainHud::Instance()) {
        canvas->UpdateIncomeSec("+", runner->profitSec);
      }
      // Only a runner the player sent out counts for the tutorial, not a restored one or one sent
      // back after a merge.
      if (!restoring && !isAutoMergeForRunning) TutorialProgress::Report(TutorialType::Move);
      if (auto* track = made->GetComponent<RandomTrackOnSphere>()) {
        track->InitData();
        if (AnimalBoard* board = AnimalBoard::Instance()) board->AvoidObstacles(*track);
        track->GetBornPointByPos(glm::vec2(MousePos));
      }
    } else {
      if (made) made->Destroy();
      engine::Log("Animal: no runner prefab at " + path);
    }
  }
  // With the planet full the block above is skipped, and this warning is the only answer the
  // player gets.
  if (PlayerProgress::Get().roleNum >= PlayerProgress::Get().roleMaxNum) Warn(LocalText("LackOfTrack"));
}

// Takes the runner off the planet and its income off the total. It does not check hasRole, so
// callers must: without a runner the income would be subtracted a second time.
void Animal::CallRunnerBack() {
  engine::Node* r = role.get();
  const Role* runner = r ? r->GetComponent<Role>() : nullptr;
  if (MainHud* canvas = MainHud::Instance())
    canvas->UpdateIncomeSec("-", runner ? runner->profitSec : BuildRow::ProfitSec(buildInfo));
  if (Block && Block->Record()) {
    ManagerBlock::SetRunning(Block->BlockId, false);
    Block->SetRunning(false);
    RunnerLeft();
    MainHud::RefreshRoleCounter();
  }
  // Without its slot the runner must still stop paying, as its income is already gone.
  hasRole = false;
  if (r) r->Destroy();
  role = nullptr;
}

void Animal::StopRunning() {
  if (hasRole) CallRunnerBack();
}

void Animal::ChangeShared() {
  if (Block) Block->SetRunning(hasRole);
}

void Animal::AutoRunWithMergeEnd() { StartRoutine(DelayToSetting()); }

engine::Routine Animal::DelayToSetting() {
  co_await engine::WaitSeconds{0.5f};
  // Picked up meanwhile: the player decides where it goes.
  if (isAutoMergeForRunning && !hasRole && !held) CreateRoleOnCycle(nullptr, false, glm::vec3(0.0f));
  // Cleared only after CreateRoleOnCycle, which reads it to leave out the tutorial report.
  isAutoMergeForRunning = false;
  isOnAutoMerge = false;
}

// The wait of five frames lets DropOnBlock, called in the same OnEndDrag, change m_Origin first.
// After a refused drop m_Origin is unchanged and the animal goes back to its slot.
engine::Routine Animal::Return() {
  for (int i = 0; i < 5; ++i) co_await engine::WaitEndOfFrame{};
  node()->localPosition = m_Origin;
}

engine::Routine Animal::ResetSuperMerge() {
  co_await engine::WaitSeconds{static_cast<float>(SuperMergerInterval)};
  _bIsSuperMerger = false;
}

// Finds the slot whose centre is nearest among those the animal's rectangle overlaps, or null if
// it touches none. With overlapped slots 40 and 70 away, the one at 40 wins; on a tie the earlier
// slot stays.
game::Block* Animal::BlockUnder() const {
  AnimalBoard* board = AnimalBoard::Instance();
  if (!board) return nullptr;
  const engine::Rect mine = node()->WorldRect();
  const glm::vec2 centre = mine.Center();
  game::Block* best = nullptr;
  float bestDistance = 0;
  for (game::Block* slot : board->Slots()) {
    const engine::Rect r = slot->node()->WorldRect();
    if (!r.Overlaps(mine)) continue;
    const float d = glm::distance(r.Center(), centre);
    if (!best || d < bestDistance) {
      best = slot;
      bestDistance = d;
    }
  }
  return best;
}

void Animal::DropOnBlock(game::Block* target) {
  // A refused drop changes nothing here; Return brings the animal back.
  if (!target || !Block || target == Block || target->HasEgg() || target->isBlockBlock) return;
  const std::optional<ModelBlock> theirs = target->Record(), mine = Block->Record();
  if (target->animal && theirs && mine && theirs->BuildLv == mine->BuildLv) {
    const int limit = DataManager::EraLimitedLevel();
    // A limit of -1 means no limit. With a limit of 10, two animals of level 9 still merge and two
    // of level 10 only bring up the warning.
    if (limit != -1 && level >= limit) {
      Warn(LocalText("merge_era_limit_hint"));
      return;
    }
    Merge(target->animal, true, -1);
    return;
  }
  ChangeLocation(target);
}

void Animal::OnPointerDown(const engine::PointerEventData&) {
  if (!GuideMaskShown()) StopHint();
}

void Animal::OnPointerClick(const engine::PointerEventData&) {
  if (SoundManager* sound = Sound()) sound->SoundAnimal(level);
  // The sound plays for any click, but only a running animal is called back, and not while a UI
  // layer is open.
  if (WindowFlags::isUILayer || !hasRole) return;
  CallRunnerBack();
}

void Animal::OnBeginDrag(const engine::PointerEventData&) {
  held = true;
  // Switched on before the early return below, and OnEndDrag switches it off again on all of its
  // paths.
  SetPlayerControl(true);
  node()->SetAsLastSibling();
  if (GuideMaskShown()) return;
  StopHint();
  if (!hasRole && !WindowFlags::isUILayer) CompoundCheck();
}

void Animal::OnDrag(const engine::PointerEventData& e) {
  // A running animal's icon stays in its slot during the drag.
  if (hasRole) return;
  node()->SetWorldPosition(glm::vec3(e.position, node()->WorldPosition().z));
}

void Animal::OnEndDrag(const engine::PointerEventData& e) {
  held = false;
  StopHint();
  // A runner is not moved by a drag: it only goes back to its slot.
  if (hasRole) {
    SetPlayerControl(false);
    StartRoutine(Return());
    return;
  }
  if (!hasRole && !WindowFlags::isUILayer) CompoundCheckDismiss();
  MainHud* canvas = MainHud::Instance();
  const glm::vec2 here(node()->WorldPosition());
  // The bin is tested before the planet and the slots, since a sold animal has no slot left to be
  // dropped from.
  if (canvas && canvas->recycle && OverBin(canvas->recycle, here)) {
    SetPlayerControl(false);
    Sell2Destroy();
    return;
  }
  // Above the middle of the UI the drop also tries to start a runner. The pointer position is
  // turned into screen coordinates, from which the track picks its starting point.
  if (here.y > 0) CreateRoleOnCycle(nullptr, false, glm::vec3(engine::Camera::UIToScreen(e.position), 0.0f));
  // Return and the release of player control come before DropOnBlock because a merge there
  // destroys this animal.
  StartRoutine(Return());
  SetPlayerControl(false);
  // What the animal was dropped on; Return settles it at its (possibly new) slot afterwards.
  DropOnBlock(BlockUnder());
}

}  // namespace game
