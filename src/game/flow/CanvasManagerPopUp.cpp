/*
 * Opens a window by itself from time to time during play and keeps the free offer's clocks. A
 * countdown leads to PopWindow, which walks six entries in shuffled order and opens the first
 * unmarked one whose conditions hold. Marks last until a walk finds nothing; then a new shuffle
 * clears them. TickFreeOffer maintains the state that entry 6 reads.
 */
#include <algorithm>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "game/board/Balloon.h"
#include "game/board/BlocksManager.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/CarGameManager.h"
#include "game/state/DataManager.h"
#include "game/state/ManagerUserInfo.h"
#include "game/windows/BubbleView.h"
#include "game/windows/FreeAnimalPopup.h"

namespace game {

void CanvasManager::CheckShowPageRandomly() {
  _autoShowPageCountdown -= engine::Time::deltaTime;
  // The countdown goes on below zero while a screen is open, so the pop-up comes on the first
  // check after it closes. The interval restarts whether or not anything opened.
  if (_autoShowPageCountdown <= 0 && !isUILayer && !isUIOpen) {
    PopWindow();
    _autoShowPageCountdown = AutoShowPageInterval;
  }
}

void CanvasManager::ResetAutoShowPageCountdown() { _autoShowPageCountdown = AutoShowPageInterval; }

void CanvasManager::ResetFreeAnimalCountdown() { _freeAnimalCountdown = 120; }

void CanvasManager::InitOpenState() {
  _openSort = {1, 2, 3, 4, 5, 6};
  // Fisher-Yates with the game's one random source.
  for (int i = static_cast<int>(_openSort.size()) - 1; i > 0; --i)
    std::swap(_openSort[i], _openSort[engine::Random::Range(0, i + 1)]);
  _bOpenList.clear();
  for (int e : _openSort) _bOpenList[e] = false;
}

void CanvasManager::PopWindow() {
  auto walk = [this]() {
    for (int entry : _openSort) {
      // A refused entry stays unmarked and is tried again next time. With the order 3, 1, 2 and a
      // speed boost running, 3 refuses, 1 opens and is marked, and the next call starts at 3
      // again.
      if (_bOpenList[entry]) continue;
      if (TryOpenEntry(entry)) {
        _bOpenList[entry] = true;
        return true;
      }
    }
    return false;
  };
  if (walk()) return;
  // Entries 1 and 2 always count, so a fresh cycle always opens something.
  InitOpenState();
  walk();
}

void CanvasManager::PressHudButton(engine::Node* button) {
  if (!button) return;
  if (auto* b = button->GetComponent<engine::Button>()) b->Invoke();
}

bool CanvasManager::TryOpenEntry(int entry) {
  switch (entry) {
    case 1: {
      // The balloon may decline (it is already flying); the entry counts all the same.
      CarGameManager* gm = CarGameManager::Instance();
      if (gm && gm->ballon)
        if (auto* balloon = gm->ballon->GetComponent<Balloon>()) balloon->OpenUfo();
      return true;
    }
    case 2:
      PressHudButton(BtnOpenDialPage);
      return true;
    case 3:
      if (DataManager::buffSpeedTime > 0) return false;
      PressHudButton(BtnOpenSpeedPage);
      return true;
    case 4:
      if (DataManager::buffAutoMergeTime > 0) return false;
      PressHudButton(BtnOpenAutoMergePage);
      return true;
    case 5: {
      CarGameManager* gm = CarGameManager::Instance();
      const float factor = gm ? gm->GetTotalBubblesFactor() : 0.0f;
      // The negated test refuses a NaN factor along with zero and negative ones.
      if (!(factor > 0) || !BubbleView) return false;
      if (auto* view = BubbleView->GetComponent<game::BubbleView>()) {
        view->Show(factor);
        return true;
      }
      return false;
    }
    case 6:
      return OpenFreeAnimalEntry();
    default:
      return false;
  }
}

bool CanvasManager::OpenFreeAnimalEntry() {
  if (DataManager::isFree != 1) return false;
  const int freeLv = FreeBuildLv();
  // PopWindow itself does not look at open screens, so they are checked here as well. The wait
  // must have dropped below zero; exactly 0 still refuses.
  if (freeLv < 4 || _freeAnimalCountdown >= 0 || isUILayer || isUIOpen || !FreeAnimalPopup ||
      FreeAnimalPopup->activeSelf())
    return false;
  // Offered only when its animal has somewhere to land.
  if (BlocksManager* board = BlocksManager::Instance(); board && !board->HasFreeSlot()) return false;
  auto* popup = FreeAnimalPopup->GetComponent<game::FreeAnimalPopup>();
  if (!popup) return false;
  popup->Show(freeLv);
  return true;
}

// The free offer's two clocks run as plain seconds of play: the offer returns a minute after it
// was used, and its pop-up waits two minutes after it last closed.
void CanvasManager::TickFreeOffer(float dt) {
  if (DataManager::isFree == 1) {
    if (FreeBuildLv() < 4) {
      SetBuyAnimator(false);
      return;
    }
    // Counts only while the offer stands and the free level is at least 4, so time spent below
    // that level does not shorten the wait.
    _freeAnimalCountdown -= dt;
    return;
  }
  DataManager::freeTime += dt;
  // Both sides are cut to whole seconds: with a return time of 60, 59.9 gives 59 and still waits,
  // 60.0 goes on.
  if (static_cast<int>(DataManager::freeTime) <= static_cast<int>(kFreeOfferReturn) - 1) {
    SetBuyAnimator(false);
    return;
  }
  DataManager::freeTime = 0;
  DataManager::isFree = 1;
  ManagerUserInfo::SetDataByKey("IsExitFree", 1);
  InitShowBuild();
  if (FreeBuildLv() > 3 && !isUIOpen) {
    SetBuyAnimator(true);
    if (mainShopBuyBtn)
      if (auto* a = mainShopBuyBtn->GetComponent<engine::Animator>()) a->Play("Anim");
  }
}

void CanvasManager::SetBuyAnimator(bool on) {
  if (!mainShopBuyBtn) return;
  // TickFreeOffer can ask for the same state tick after tick, so the animator is touched only on a
  // change.
  if (auto* a = mainShopBuyBtn->GetComponent<engine::Animator>(); a && a->enabled() != on) a->SetEnabled(on);
}

}  // namespace game
