/*
 * Plays merges by itself while buffAutoMergeTime lasts. Update runs the timers and starts three
 * short routines: the search pairs slots whose animals share a level, the next gives a pair a
 * paused glide, and the last sets one glide going. When it ends, FinishGlide drops the moving
 * animal on the standing one. A pair's id ties mergePool, tweeners and blockMergeInfo together, so
 * entries must leave all three together, through RemoveByKey or ClearAll. A window, an ad or the
 * player's dragging clears everything and sends gliding animals back.
 */
#include "game/state/TimeText.h"
#include "game/board/MergePoolManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Text.h"
#include "game/board/Animal.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/board/MainGame.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/BoostState.h"
#include "game/state/DataManager.h"
#include "game/state/GameFlags.h"

namespace game {

namespace {
// Every routine waits this long before it acts, so each must check the board's state again
// afterwards.
constexpr float kRoutineWait = 0.1f;
constexpr float kGlowTapInterval = 0.5f;

void SetShown(engine::Node* n, bool on) {
  if (n && n->activeSelf() != on) n->SetActive(on);
}

}  // namespace

void MergePoolManager::ShowTimeLeft(MainHud& canvas, bool running) {
  if (engine::Text* t = canvas.autoMergeTimeText) {
    SetShown(t->node(), running);
    // The text changes once a second: formatted only then, not every frame.
    const long long seconds = TimeText::Whole(BoostState::Get().buffAutoMergeTime, true);
    // The Text last written to is remembered as well as the second, so a different or emptied
    // label is filled at once.
    if (running && (t != shownOn_ || seconds != shownSeconds_ || t->text().empty())) {
      const std::string text = TimeText::Clock(seconds);
      if (t->text() != text) t->SetText(text);
      shownOn_ = t;
      shownSeconds_ = seconds;
    }
  }
  SetShown(canvas.autoMergeTitle, !running);
}

void MergePoolManager::Start() {
  tweeners.clear();
  mergePool.clear();
  blockMergeInfo.clear();
  isRunning = true;
  index = 0;
  count = 0;
}

// The glides die with their animals; the scene goes as a whole, so nothing is put back.
void MergePoolManager::OnDestroy() { isRunning = false; }

bool MergePoolManager::Interrupted() {
  const MainGame* game = MainGame::Instance();
  return WindowFlags::isUILayer || (game && game->isPlayerControl) || GameFlags::isAd;
}

// Called after each routine's wait, when a window may have opened meanwhile. A false result has
// already cleared all pairs, so the caller must simply leave.
bool MergePoolManager::StillActive() {
  if (!Interrupted()) return true;
  isRunning = false;
  ClearAll();
  return false;
}

// Pairs hold slot ids rather than pointers, so a slot that has gone since is found missing here
// and gives null.
Block* MergePoolManager::SlotById(int blockId) {
  BlocksManager* board = BlocksManager::Instance();
  if (!board) return nullptr;
  for (Block* slot : board->Blocks)
    if (slot && slot->BlockId == blockId) return slot;
  return nullptr;
}

bool MergePoolManager::Paired(int blockId) const {
  auto it = blockMergeInfo.find(blockId);
  return it != blockMergeInfo.end() && it->second > 0;
}

void MergePoolManager::Update() {
  // Not over an additive scene such as the interlude, nor before the main scene has started.
  if (engine::Engine::Instance().sceneCount() > 1 || !GameFlags::GAMESTART) return;
  // Comes before the boost check, so pairs are cleared even when no time is left. It does not
  // return: the boost time keeps running down during an interruption.
  if (Interrupted()) {
    isRunning = false;
    ClearAll();
  } else {
    isRunning = true;
  }
  MainHud* canvas = MainHud::Instance();
  if (BoostState::Get().buffAutoMergeTime <= 0) {
    if (canvas) ShowTimeLeft(*canvas, false);
    return;
  }

  const float dt = engine::Time::deltaTime;
  MainGame* game = MainGame::Instance();
  if (game) game->guideTime = 0;  // no idle hint while the board plays itself
  if (canvas) ShowTimeLeft(*canvas, true);
  BoostState::Get().buffAutoMergeTime -= dt;

  getAnimalTime += dt;
  // Dragging does not stop these taps, unlike the merges; only a window or an ad does.
  if (getAnimalTime > kGlowTapInterval && !WindowFlags::isUILayer && !GameFlags::isAd) {
    getAnimalTime = 0;
    if (canvas) canvas->GetAnimalByClick();
  }
  searchAnimalTime += dt;
  // ClearAll zeroes this timer and playTime in every interrupted frame, so the wait starts afresh
  // once play resumes.
  if (searchAnimalTime >= autoMergeTimeSpan + 1.0f && isRunning) {
    searchAnimalTime = 0;
    StartRoutine(SearchAnimalForMerge());
  }
  // Started every frame, but each run prepares at most one pair.
  StartRoutine(SetTweenForMerge());
  playTime += dt;
  if (playTime >= autoMergeTimeSpan && isRunning) {
    playTime = 0;
    StartRoutine(PlayTween());
  }
}

engine::Routine MergePoolManager::SearchAnimalForMerge() {
  co_await engine::WaitSeconds{kRoutineWait};
  if (!StillActive()) co_return;
  BlocksManager* board = BlocksManager::Instance();
  if (!board) co_return;
  const int limit = DataManager::EraLimitedLevel();
  const auto& slots = board->Blocks;
  // The saved level of each slot whose animal is free to merge; none for the others.
  std::vector<std::optional<int>> levels;
  levels.reserve(slots.size());
  for (const Block* slot : slots) {
    std::optional<ModelBlock> r = slot ? slot->Record() : std::nullopt;
    const bool free = r && slot->animal && !slot->animal->isOnAutoMerge && !slot->animal->held;
    levels.push_back(free ? std::optional<int>(r->BuildLv) : std::nullopt);
  }
  // Asks Paired at the time of the call, so slots paired earlier in the same search are already
  // left out.
  const auto available = [this, &slots, &levels](size_t i) { return levels[i] && !Paired(slots[i]->BlockId); };
  for (size_t i = 0; i < slots.size(); ++i) {
    const Block* a = slots[i];
    if (!available(i)) continue;
    const int level = *levels[i];
    // A limit of -1 means none. With a limit of 10, level 9 is the highest that still pairs;
    // animals at maxLevel never do.
    if (level < 1 || level > Animal::maxLevel - 1 || (limit != -1 && level >= limit)) continue;
    // Only later slots are searched, so no pair is found twice. With levels 3, 5, 3, 3 the first
    // and third slots pair, and the fourth is left for a later search.
    for (size_t j = i + 1; j < slots.size(); ++j) {
      const Block* b = slots[j];
      if (!available(j) || *levels[j] != level) continue;
      ++count;
      // Ids wrap round to 1, not 0, because 0 stands for no pair in Paired and in
      // SetTweenForMerge.
      index = index + 1 > kMaxPairId ? 1 : index + 1;
      blockMergeInfo[a->BlockId] = index;
      blockMergeInfo[b->BlockId] = index;
      mergePool[index] = Pair{a->BlockId, b->BlockId};
      break;
    }
  }
}

engine::Routine MergePoolManager::SetTweenForMerge() {
  co_await engine::WaitSeconds{kRoutineWait};
  if (!StillActive()) co_return;
  int id = 0;
  for (const auto& [key, pair] : mergePool)
    if (key > 0 && !tweeners.count(key)) id = key;
  if (id == 0) co_return;
  const Pair pair = mergePool[id];
  Block* standing = SlotById(pair.standing);
  Block* moving = SlotById(pair.moving);
  if (!standing || !moving || !standing->animal || !moving->animal) {
    RemoveByKey(id);
    co_return;
  }
  Animal* glider = moving->animal;
  // Kept in world space so that ClearAll can put the animal back if the glide is broken off.
  glider->originalPos = glider->node()->WorldPosition();
  engine::Tween& t =
      engine::Engine::Instance().tweens().Move(glider->node(), standing->animal->node()->WorldPosition(), tweenTime);
  // The end point is fixed now, but the glide stays still until PlayTween releases it.
  t.paused = true;
  // The tween may outlast this component; through the handle its completion then does nothing.
  engine::Handle<MergePoolManager> self(this);
  t.OnComplete([self, id] {
    if (self) self->FinishGlide(id);
  });
  tweeners[id] = Glide{t.id(), false};
}

void MergePoolManager::FinishGlide(int id) {
  auto it = mergePool.find(id);
  if (it == mergePool.end()) return;
  // A copy, because RemoveByKey erases the entry. The pair goes before the drop, so the drop
  // already finds both slots unpaired.
  const Pair pair = it->second;
  RemoveByKey(id);
  Block* standing = SlotById(pair.standing);
  Block* moving = SlotById(pair.moving);
  Animal* glider = moving ? moving->animal : nullptr;
  if (!glider) return;
  if (standing && standing->animal) glider->DropOnBlock(standing);
  // Whatever kept the two apart, the glider goes home rather than stay on someone else's slot.
  if (moving->animal == glider) {
    // m_Origin is a local position, unlike the world position originalPos that ClearAll restores.
    glider->node()->localPosition = glider->m_Origin;
    glider->isOnAutoMerge = false;
    if (standing && standing->animal) standing->animal->isOnAutoMerge = false;
  }
}

// Sets at most one waiting glide going per call, so glides start one after another.
engine::Routine MergePoolManager::PlayTween() {
  co_await engine::WaitSeconds{kRoutineWait};
  if (!StillActive()) co_return;
  engine::Tweens& tweens = engine::Engine::Instance().tweens();
  for (auto it = tweeners.begin(); it != tweeners.end(); ++it) {
    if (it->second.playing) continue;
    const int id = it->first;
    if (id <= 0) co_return;
    auto found = mergePool.find(id);
    Block* standing = found != mergePool.end() ? SlotById(found->second.standing) : nullptr;
    Block* moving = found != mergePool.end() ? SlotById(found->second.moving) : nullptr;
    Animal* stay = standing ? standing->animal : nullptr;
    Animal* glider = moving ? moving->animal : nullptr;
    // An animal may have gone, or the tween ended, since the pair was made. RemoveByKey erases the
    // entry the loop stands on, so the routine must leave at once.
    if (!stay || !glider || !tweens.IsActive(it->second.tween)) {
      tweens.Kill(it->second.tween);
      RemoveByKey(id);
      co_return;
    }
    // Runners come back for the merge; the result runs again afterwards.
    for (Block* slot : {standing, moving}) {
      if (!slot->IsRunning()) continue;
      // Both animals are marked even if only one was running.
      stay->isAutoMergeForRunning = true;
      glider->isAutoMergeForRunning = true;
      slot->animal->StopRunning();
    }
    glider->node()->SetAsLastSibling();
    // Both marks keep the search from pairing these animals again while the glide plays.
    stay->isOnAutoMerge = true;
    glider->isOnAutoMerge = true;
    it->second.playing = true;
    tweens.Pause(it->second.tween, false);
    co_return;
  }
}

// Does not stop the tween: a caller dropping an unfinished glide has to kill it first, as
// PlayTween does. The count falls only if the pair still existed.
void MergePoolManager::RemoveByKey(int id) {
  tweeners.erase(id);
  if (mergePool.erase(id) == 0) return;
  std::erase_if(blockMergeInfo, [id](const auto& entry) { return entry.second == id; });
  --count;
}

void MergePoolManager::ClearAll() {
  // Update calls this in every interrupted frame, so with nothing to undo only the timers are
  // reset.
  if (tweeners.empty() && mergePool.empty() && blockMergeInfo.empty() && index == 0) {
    searchAnimalTime = 0;
    playTime = 0;
    return;
  }
  engine::Tweens& tweens = engine::Engine::Instance().tweens();
  for (const auto& [id, glide] : tweeners) {
    tweens.Kill(glide.tween);
    // A glide that never played has not moved its animal or set any marks, so killing its tween is
    // enough.
    if (!glide.playing) continue;
    auto found = mergePool.find(id);
    if (found == mergePool.end()) continue;
    Block* standing = SlotById(found->second.standing);
    Block* moving = SlotById(found->second.moving);
    if (moving && moving->animal) {
      moving->animal->node()->SetWorldPosition(moving->animal->originalPos);
      moving->animal->isOnAutoMerge = false;
    }
    if (standing && standing->animal) standing->animal->isOnAutoMerge = false;
  }
  tweeners.clear();
  mergePool.clear();
  blockMergeInfo.clear();
  index = 0;
  count = 0;
  searchAnimalTime = 0;
  playTime = 0;
}

}  // namespace game
