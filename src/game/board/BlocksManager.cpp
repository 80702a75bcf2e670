/*
 * Builds the board's slots, fills them with animals and eggs, and keeps the scene in step with the
 * records in ManagerBlock. A slot's index in Blocks is also its BlockId and its record's id, and
 * without membership a locked slot closes the list once five slots exist, so adding or removing
 * slots has to preserve both. InitBlocks restores the saved board; later arrivals pass through
 * PlaceEgg or the CreateBuilding overload that saves. Membership must be changed before BuyBlocks
 * or WithdrawBlocks is called, because the slot limit is computed from it.
 */
#include "game/board/BlocksManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "engine/ui/Text.h"
#include "game/board/Animal.h"
#include "game/board/Block.h"
#include "game/board/BuildRow.h"
#include "game/board/Egg.h"
#include "game/board/RandomTrackOnSphere.h"
#include "game/presentation/LocalText.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/effects/LineMove.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerBuild.h"
#include "game/state/ManagerTask.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/Wallet.h"

namespace game {

namespace {
BlocksManager* g_instance = nullptr;

// Id, BuildId, BuildLv, BuildState. A BuildId of "0" or a level of 0 makes CreateBuilding leave
// the slot bare.
ModelBlock EmptyRecord(int id) { return {id, "0", 0, 0}; }
// The negative level tells InitBlocks to create no slot at all, unlike an empty record, which
// still gets one.
ModelBlock WithdrawnRecord(int id) { return {id, "-1", -1, -1}; }

void Warn(const std::string& text) {
  if (MainHud* canvas = MainHud::Instance()) canvas->ShowWarning(text);
}

void ClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundUIClick();
}
}  // namespace

BlocksManager* BlocksManager::Instance() { return g_instance; }

void BlocksManager::Awake() {
  g_instance = this;
  BecomeCurrent();
  Blocks.reserve(kCapacity);
  engine::Scene* scene = node()->scene();
  MainHud* canvas = scene ? scene->root()->GetComponentInChildren<MainHud>(true) : nullptr;
  if (!canvas) return;
  // Layers the hud already has take precedence; the board's own fill the gaps, because slots and
  // animals are parented to the hud's layers.
  if (!canvas->BlockLayer) canvas->BlockLayer = blockLayer;
  if (!canvas->AnimalLayer) canvas->AnimalLayer = animalLayer;
  if (canvas->start_tra) start_tra = canvas->start_tra;
}

void BlocksManager::OnDestroy() {
  // Another board may have taken over by now, and its pointer must survive this one's end.
  if (g_instance == this) g_instance = nullptr;
  StopBeingCurrent();
}

bool BlocksManager::IsMember() { return PlayerProgress::Get().isGoldVip == 1; }

int BlocksManager::Limit() const {
  int usable = PlayerProgress::Get().MaxBlocksOfLevel;
  if (usable < 1) {
    // A level row without a block count must not withdraw the whole board.
    usable = ManagerUserInfo::GetIntDataByKey("BlockNum");
    engine::Log("BlocksManager: no block count for the level, using " + std::to_string(usable));
  }
  // Members get two slots more: a level with 12 has 14. The locked slot is not part of this
  // number.
  return usable + (IsMember() ? 2 : 0);
}

int BlocksManager::UsableSlotCount() const {
  const int n = static_cast<int>(Blocks.size());
  // The locked slot first appears behind five ordinary ones, so a shorter list has none to leave
  // out. Five ordinary slots and the locked one give 5.
  return !IsMember() && n > 4 ? n - 1 : n;
}

bool BlocksManager::HasFreeSlot() const {
  return std::any_of(Blocks.begin(), Blocks.end(), [](Block* b) { return !b->IsOccupied(); });
}

Block* BlocksManager::BlockAt(int index) const {
  return index >= 0 && index < static_cast<int>(Blocks.size()) ? Blocks[index] : nullptr;
}

// Clears the scene side and leaves the saved record alone; the caller has to deal with that.
void BlocksManager::DestroyAnimal(Block* slot) {
  if (!slot) return;
  if (Animal* animal = slot->animal) {
    // The link is cut first so that the animal no longer points at the slot while it is being
    // destroyed.
    animal->Block = nullptr;
    animal->node()->Destroy();
  }
  slot->animal = nullptr;
  slot->SetRunning(false);
  slot->SetLevel(0);
}

void BlocksManager::InitBlocks(std::vector<ModelBlock> blocks) {
  // Records past the limit are withdrawn first, which turns their animals into boxes and corrects
  // the runner count before any slot is built. The vector is a private copy, so rewriting it does
  // not affect the caller.
  AdjustBlockInfo(blocks);
  // Animals built while this is set are marked isInit, which tells a restored animal from a new
  // one.
  isIniting = true;
  const int limit = Limit();
  for (int i = 0; i < limit; ++i)
    if (i < static_cast<int>(blocks.size()) && blocks[i].BuildLv >= 0) CreateBlock(blocks[i]);
  isIniting = false;
}

void BlocksManager::AdjustBlockInfo(std::vector<ModelBlock>& blocks) {
  bool boxesAdded = false;
  // With a limit of 12 and 14 records, indices 12 and 13 are withdrawn.
  for (size_t i = std::max(0, Limit()); i < blocks.size(); ++i) {
    ModelBlock& record = blocks[i];
    if (record.BuildLv > 0) {
      // The animal comes back later as a gift box.
      PlayerProgress::Get().boxLevel.push_back(record.BuildLv);
      boxesAdded = true;
      // A withdrawn runner stops earning, so its profit leaves the income and it leaves the runner
      // count.
      if (record.BuildState == 1) {
        if (MainHud* canvas = MainHud::Instance())
          canvas->UpdateOther("-", BuildRow::ProfitSec(BuildRow::Of(record.BuildLv)));
        --PlayerProgress::Get().roleNum;
      }
    }
    // Records that were withdrawn earlier are not saved again.
    const bool already = record.BuildId == "-1" && record.BuildLv == -1 && record.BuildState == -1;
    record = WithdrawnRecord(record.BlockId);
    if (!already) ManagerBlock::SetBlockXmlData(record);
  }
  // The withdrawn record no longer holds the animal, so its box must outlive a restart.
  if (boxesAdded) DataManager::SetBoxList();
  MainHud::RefreshRoleCounter();
}

void BlocksManager::CreateBlock(std::optional<ModelBlock> info) {
  const int n = static_cast<int>(Blocks.size());
  // The count includes the locked slot.
  if (n >= kMaxSlotsWithoutMembership && !IsMember()) return;
  // Non-members were stopped above on reaching the maximum; members pass here at exactly the
  // maximum and so can end up one slot beyond it.
  if (n <= kMaxSlotsWithoutMembership) NewBlock(std::move(info), false);
  if (!IsMember() && Blocks.size() >= 5 && !_lockedBlock) NewBlock(std::nullopt, true);
}

void BlocksManager::CreateLockingBlock(int /*numOfBlocks*/) { NewBlock(std::nullopt, true); }

// Seven columns to a row, with every odd column set lower by _verticalSpaceTemp. Index 9 is column
// 2 of row 1 and index 10 is column 3, which is lowered. Index 14 starts no third row: it shares
// column 3's x and sits above the first row.
glm::vec3 BlocksManager::GetBlockPos(int index) const {
  if (index == 14)
    return {_origin.x + 3 * _horizonSpace - 3 * _horizonSpaceTemp, _origin.y + _verticalSpaceTemp + 2, 0};
  const int c = index % 7;
  const int r = index / 7;
  const float x = _origin.x + c * _horizonSpace - c * _horizonSpaceTemp;
  float y = _origin.y - r * _verticalSpace;
  if (c % 2 == 1) y -= _verticalSpaceTemp;
  return {x, y, 0};
}

// Id, name and position all follow from the index, so they are renewed together whenever the
// locked slot is pushed back.
void BlocksManager::PlaceLockedBlockAt(int index) {
  _lockedBlock->BlockId = index;
  _lockedBlock->node()->SetName("Block" + std::to_string(index));
  _lockedBlock->node()->localPosition = GetBlockPos(index);
}

void BlocksManager::NewBlock(std::optional<ModelBlock> info, bool isLock) {
  MainHud* canvas = MainHud::Instance();
  if (!canvas || !canvas->BlockLayer) {
    engine::Log("BlocksManager: no block layer for a new slot");
    return;
  }
  // The locked slot steps out so that the new one takes over its index, and it returns at the end
  // below. With five ordinary slots and the locked one at 5, the new slot becomes 5 and the locked
  // one moves to 6.
  if (!isLock && _lockedBlock) std::erase(Blocks, _lockedBlock);
  const int index = static_cast<int>(Blocks.size());
  engine::Node* node = engine::Resources::Instantiate(isLock ? LockedBlockPrefab : BlockPrefab, canvas->BlockLayer);
  Block* block = node ? node->GetComponent<Block>() : nullptr;
  if (!block) {
    if (node) node->Destroy();
    // On failure the locked slot goes back to its old index, so its id and position still fit.
    if (!isLock && _lockedBlock) Blocks.push_back(_lockedBlock);
    engine::Log("BlocksManager: the slot prefab has no Block");
    return;
  }
  node->SetName("Block" + std::to_string(index));
  node->localPosition = GetBlockPos(index);
  if (isLock) {
    block->isBlockBlock = true;
    block->MoreLayer = MoreLayer;
    info.reset();
  } else if (!info) {
    // A slot made without a record gets an empty one saved, which also overwrites a withdrawn
    // record under the same id.
    info = EmptyRecord(index);
    ManagerBlock::SetBlockXmlData(*info);
  }
  block->BlockId = index;
  if (isLock) {
    if (!_lockedBlock) _lockedBlock = block;
    Blocks.push_back(block);
  } else {
    Blocks.push_back(block);
    if (_lockedBlock) {
      Blocks.push_back(_lockedBlock);
      PlaceLockedBlockAt(static_cast<int>(Blocks.size()) - 1);
    }
  }
  // Without a record, as for the locked slot, or with an empty one, this does nothing.
  CreateBuilding(block, info);
}

// Blocks must not be empty here.
void BlocksManager::RemoveLastBlock() {
  Block* last = Blocks.back();
  Blocks.pop_back();
  // Forgotten before its node is destroyed, since NewBlock and CreateBlock decide by this pointer
  // whether a locked slot exists.
  if (last == _lockedBlock) _lockedBlock = nullptr;
  // The animal hangs under the animal layer, not under the slot, so destroying the slot's node
  // would leave it behind.
  DestroyAnimal(last);
  last->node()->Destroy();
}

void BlocksManager::BuyBlocks(int /*num*/) {
  if (PlayerProgress::Get().isGoldVip != 1) return;
  // Only the locked slot gives way; a second call must not take an ordinary slot with it.
  if (Blocks.size() > 4 && _lockedBlock && Blocks.back() == _lockedBlock) RemoveLastBlock();
  _lockedBlock = nullptr;
  isBlocksPurchased = true;
  // Two slots, matching the two that Limit adds for members: 12 ordinary slots and the locked one
  // go from 13 to 12, then to 14.
  CreateBlock(std::nullopt);
  CreateBlock(std::nullopt);
}

void BlocksManager::WithdrawBlocks() {
  std::vector<ModelBlock> records = ManagerBlock::GetBlockXmlData();
  // The records go first: this boxes the animals and takes off their income, after which the slots
  // and whatever stands on them can be removed.
  AdjustBlockInfo(records);
  for (int i = 0; i < 2 && !Blocks.empty(); ++i) RemoveLastBlock();
  // The offer returns at the end: 14 slots shrink to 12, and the locked one makes 13.
  if (!IsMember() && Blocks.size() >= 5 && !_lockedBlock) NewBlock(std::nullopt, true);
}

// Clears the board and hands back up to three animals on the first slots, none of them running,
// with the highest levels kept.
void BlocksManager::ReserveAnimals() {
  PlayerProgress::Get().roleNum = 0;
  std::vector<int> levels;
  for (ModelBlock record : ManagerBlock::GetBlockXmlData()) {
    if (record.BuildLv > 0) levels.push_back(record.BuildLv);
    record = EmptyRecord(record.BlockId);
    ManagerBlock::SetBlockXmlData(record);
    Block* block = BlockAt(record.BlockId);
    if (!block || block->isBlockBlock) continue;
    DestroyAnimal(block);
    // An egg's animal is among the levels counted above; it must not hatch on the cleared board.
    if (engine::Node* egg = block->egg.get()) egg->Destroy();
    block->egg = nullptr;
  }
  if (levels.empty()) return;
  // Up to three animals all fit, so their order matters little. From four on sorting decides who
  // stays: 3, 9, 5, 7 is read from the back as 9, 7, 5, and the 3 is dropped.
  if (levels.size() >= 4) std::sort(levels.begin(), levels.end());
  int slot = 0;
  for (auto it = levels.rbegin(); it != levels.rend() && slot < 3; ++it, ++slot) {
    Block* block = BlockAt(slot);
    if (!block || block->isBlockBlock) break;
    const ModelBlock record{slot, "1", *it, 0};
    ManagerBlock::SetBlockXmlData(record);
    CreateBuilding(block, record);
  }
  // The restored records have state 0, so nobody is running and the income per second starts over.
  if (MainHud* canvas = MainHud::Instance()) canvas->ClearIncomeSec();
}

namespace {
// Creates the animal and links it with its slot in both directions, but saves nothing. On failure
// it returns null and leaves the slot untouched.
Animal* BuildAnimal(Block* block, int level, bool isInit) {
  MainHud* canvas = MainHud::Instance();
  engine::Node* layer = canvas ? canvas->AnimalLayer : nullptr;
  engine::Node* node = engine::Resources::Instantiate(BlocksManager::AnimalPrefab, layer);
  Animal* animal = node ? node->GetComponent<Animal>() : nullptr;
  if (!animal) {
    if (node) node->Destroy();
    engine::Log("BlocksManager: no animal layer or animal prefab");
    return nullptr;
  }
  node->localPosition = block->node()->localPosition - glm::vec3(0, 8, 0);
  // Remembers the resting place, which lies 8 units below the slot's own position.
  animal->m_Origin = node->localPosition;
  animal->Block = block;
  block->animal = animal;
  animal->level = level;
  animal->isInit = isInit;
  // Reads the build row of the animal's level, so the level has to be set before this.
  animal->InitBuildingData();
  return animal;
}
}  // namespace

// Rebuilds an animal from a record that is already saved, so nothing is written back.
void BlocksManager::CreateBuilding(Block* block, const std::optional<ModelBlock>& info) {
  if (!block || !info || info->BuildId == "0" || info->BuildLv <= 0) return;
  Animal* animal = BuildAnimal(block, info->BuildLv, isIniting);
  if (!animal) return;
  block->SetLevel(info->BuildLv);
  // A saved runner goes straight back; its profit is already in the saved income.
  if (info->BuildState == 1) animal->CreateRoleOnCycle(nullptr, true, glm::vec3(0.0f));
}

void BlocksManager::CreateBuilding(Block* block, int index, int level) {
  if (!block) return;
  // The record is saved after the animal exists; a failed build leaves the store as it was.
  if (!BuildAnimal(block, level, isIniting)) return;
  const ModelBlock record{index, "1", level, 0};
  ManagerBlock::SetBlockXmlData(record);
  block->SetLevel(level);
}

// Buys one animal for coins (0), diamonds (1) or nothing (2). True means that coins were spent; a
// diamond or free purchase returns false although the animal is placed. Counters and tasks follow
// buildModel, while the new animal takes buildLv.
bool BlocksManager::CreateBuildingByCoin(const BigNumber& showPrice, ModelBuild& buildModel, int buildLv, int payType) {
  MainHud* canvas = MainHud::Instance();
  // Checked ahead of the payment, so a full board costs the player nothing.
  if (!HasFreeSlot()) {
    Warn(LocalText("WarningNoMoreBlock"));
    return false;
  }
  bool paidWithCoins = false;
  switch (payType) {
    case 2: break;
    case 1:
      if (!Purse::Get().diamond.IsBiggerThan(showPrice)) {
        ClickSound();
        // Until the diamond store exists the player at least learns why nothing was bought.
        if (canvas && canvas->diamondStore)
          canvas->diamondStore->SetActive(true);
        else
          Warn(LocalText("NoMoreDiamond"));
        return false;
      }
      Wallet::Change(Currency::Diamond, "-", showPrice);
      break;
    case 0:
      if (!Purse::Get().coins.IsBiggerThan(showPrice)) {
        ClickSound();
        Warn(LocalText("NoMoreCoin"));
        return false;
      }
      Wallet::Change(Currency::Coins, "-", showPrice);
      paidWithCoins = true;
      break;
    default: ClickSound(); return false;
  }
  ++buildModel.HistoryHaveNum;
  if (PlayerProgress::Get().getMaxBuildLv > 7) {
    for (ModelTask& task : SavedRecords::Get().taskInfoList) {
      // Tasks already collected, or meant for another level, do not advance.
      if (task.IsGet != 0 || task.NeedBuildLv != buildModel.BuildLv) continue;
      ++task.CurAchieveNum;
      ManagerTask::SetTaskXmlData(task);
      if (task.CurAchieveNum >= task.NeedAchieveNum && canvas) {
        if (canvas->newTipObj) canvas->newTipObj->SetActive(true);
        if (canvas->questsNewObj) canvas->questsNewObj->SetActive(true);
      }
    }
  }
  // HistoryHaveNum rises with each kind of purchase, BuyNum with coin purchases alone.
  if (payType == 0) ++buildModel.BuyNum;
  ManagerBuild::SetBuildXmlData(buildModel);
  // The buy button reads the saved count, so it refreshes after the save.
  if (payType != 1 && canvas) canvas->InitShowBuild();
  const int scan = UsableSlotCount();
  for (int i = 0; i < scan; ++i) {
    // The first empty slot in order gets the animal, and slots reserved by an egg are passed over.
    if (!Blocks[i]->IsEmpty()) continue;
    CreateBuilding(Blocks[i], i, buildLv);
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundPayCash();
    break;
  }
  return paidWithCoins;
}

void BlocksManager::CreateBuildingByOrder() {
  const int scan = UsableSlotCount();
  for (int i = 0; i < scan; ++i) {
    if (Blocks[i]->animal || Blocks[i]->isBlockBlock) continue;
    CreateBuilding(Blocks[i], i, engine::Random::Range(1, 40));
    return;
  }
}

// The highest level reached is the upper bound, so a gift cannot run ahead of the player's
// progress.
int BlocksManager::RandomGiftLevel() const { return engine::Random::Range(1, PlayerProgress::Get().getMaxBuildLv); }

void BlocksManager::PlaceEgg(Block* block, const std::string& prefab, int level, const std::string& type) {
  const ModelBlock record{block->BlockId, "1", level, 0};
  // Saved while the egg is still closed: after a restart InitBlocks finds the level and builds the
  // animal directly.
  ManagerBlock::SetBlockXmlData(record);
  if (engine::Node* node = engine::Resources::Instantiate(prefab, block->node())) {
    if (Egg* egg = node->GetComponent<Egg>()) {
      egg->Block = block;
      // The egg hatches into what its slot's record holds.
      egg->placeAnimal = [this](Block* slot) {
        if (const std::optional<ModelBlock> r = slot->Record(); r && r->BuildLv > 0)
          CreateBuilding(slot, slot->BlockId, r->BuildLv);
      };
    }
    block->egg = node;
  }
  // The front entry of the waiting boxes is used up, so the level placed has to be the one that
  // stood first in the list.
  if (type == "box" && !PlayerProgress::Get().boxLevel.empty()) {
    PlayerProgress::Get().boxLevel.erase(PlayerProgress::Get().boxLevel.begin());
    DataManager::SetBoxList();
  }
}

void BlocksManager::CreateGiftBox(int level, const std::string& type) {
  // Level 0 asks for a random one.
  if (level == 0) level = RandomGiftLevel();
  Block* free = nullptr;
  for (Block* b : Blocks)
    if (!b->animal && !b->HasEgg() && !b->isBlockBlock) {
      free = b;
      break;
    }
  // With no room nothing is placed, and a waiting box stays in its list.
  if (!free) return;
  if (type == "box") {
    PlaceEgg(free, EggPrefab, level, type);
    return;
  }
  engine::Node* flying = engine::Resources::Instantiate(egg_obj, free->node());
  if (!flying) return;
  // The flying egg reserves its slot from the moment it sets off.
  free->egg = flying;
  // The egg was created under its target slot, so it has to be moved to the launch point before
  // the flight.
  if (start_tra) flying->SetWorldPosition(start_tra->WorldPosition());
  if (LineMove* move = flying->GetComponent<LineMove>()) {
    const int slot = free->BlockId;
    // The callback keeps a handle and the slot's number instead of raw pointers: the egg can be
    // destroyed in flight, as ReserveAnimals does, and the landing is then skipped.
    engine::Handle<engine::Node> egg(flying);
    // Arrived, the flying egg hides and the board puts the resting egg on the slot.
    move->Follow(free->node(), kEggSpeed, kEggArrival, [this, slot, level, type, egg] {
      engine::Node* n = egg.get();
      if (!n) return;
      n->SetActive(false);
      showegg(slot, level, type, n);
    });
  }
}

void BlocksManager::showegg(int count, int level, const std::string& type, engine::Node* eggObj) {
  if (level == 0) level = RandomGiftLevel();
  Block* block = BlockAt(count);
  if (!block || block->isBlockBlock) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundBoxOpen();
  // The resting egg takes over the slot's handle before the flying one is destroyed, so the slot
  // does not look free in between.
  PlaceEgg(block, type == "box" ? EggPrefab : NormalEggPrefab, level, type);
  if (eggObj) eggObj->Destroy();
}

// Sends the effect to the player's head in half a second, sets off the flash there, and hides the
// effect after one second.
void BlocksManager::ShowExpEffect() {
  if (!expEffect) return;
  expEffect->SetActive(true);
  MainHud* canvas = MainHud::Instance();
  LineMove* mover = expEffect->GetComponent<LineMove>();
  if (canvas && canvas->HeadRef && mover) {
    const glm::vec3 head = canvas->HeadRef->WorldPosition();
    // Either node may be gone when its callback runs, so both are held by handle and checked on
    // arrival.
    engine::Handle<engine::Node> flash(laterExpEffect ? laterExpEffect->node() : nullptr);
    mover->MoveTo(head.x, head.y, head.z, 0.5f, [flash, head] {
      engine::Node* n = flash.get();
      if (!n) return;
      n->SetWorldPosition(head);
      n->SetActive(false);
      n->SetActive(true);
      if (auto* fx = n->GetComponent<engine::ParticleSystem>()) fx->Play();
    });
  }
  engine::Handle<engine::Node> effect(expEffect);
  engine::Engine::Instance().tweens().DelayedCall(1.0f, [effect] {
    if (engine::Node* n = effect.get()) n->SetActive(false);
  }, expEffect);
}

void BlocksManager::ShowMergeExperience(glm::vec3 at) {
  if (!expEffect) return;
  // The flight starts from wherever the effect stands, so it is placed at the merge first.
  expEffect->SetWorldPosition(at);
  ShowExpEffect();
}

// Passes on what InitObstacle gathered; before that call the runner gets the lists as they stand.
void BlocksManager::AvoidObstacles(RandomTrackOnSphere& track) const { track.SetObstacles(ObstaclesP, ObstaclesR); }

void BlocksManager::InitObstacle(engine::Node* planet) {
  ObstacleParent = planet;
  // Emptied before the planet is checked, so a null planet leaves no obstacles from the previous
  // one.
  ObstaclesP.clear();
  ObstaclesR.clear();
  if (planet) RandomTrackOnSphere::CollectObstacles(planet, ObstaclesP, ObstaclesR);
}

}  // namespace game
