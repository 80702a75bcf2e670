/*
 * Opens pop-ups by themselves, one at a time. Tick runs the countdown and calls Pop; Pop walks the
 * shuffled order, asks TryOpen for each entry not yet marked, and marks and stops at the first
 * that accepts. An entry that refuses stays unmarked, so later calls in the same cycle try it
 * again. When the walk finds nothing, Shuffle starts a new cycle and the walk runs once more.
 */
#include "game/flow/hud/PopUpQueue.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "game/board/Balloon.h"
#include "game/board/MainGame.h"
#include "game/flow/hud/FreeAnimalOffer.h"
#include "game/guide/TutorialController.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/WindowFlags.h"
#include "game/state/BoostState.h"
#include "game/state/GameFlags.h"
#include "game/windows/BubbleView.h"
#include "platform/AdNetwork.h"

namespace game {

bool PopUpQueue::Held() {
  if (GameFlags::isAd || platform::AdNetwork::Showing()) return true;
  if (const MainHud* hud = MainHud::Instance(); hud && hud->isAdLoading) return true;
  if (engine::Engine::Instance().sceneCount() > 1) return true;
  const TutorialController* tutorial = TutorialController::Instance();
  // A negative extra() means that no extra lesson is on, so 0 already holds the queue.
  return tutorial && (tutorial->running() || tutorial->extra() >= 0);
}

void PopUpQueue::Tick(float dt) {
  if (Held()) {
    ResetCountdown();
    return;
  }
  _autoShowPageCountdown -= dt;
  // An open window does not reset the countdown, unlike Held. It keeps falling below zero, and the
  // pop-up comes on the first free frame after the window closes.
  if (_autoShowPageCountdown <= 0 && !WindowFlags::isUILayer && !WindowFlags::isUIOpen) {
    Pop();
    _autoShowPageCountdown = AutoShowPageInterval;
  }
}

void PopUpQueue::Shuffle() {
  _openSort = {1, 2, 3, 4, 5, 6};
  // Fisher-Yates with the game's one random source.
  for (int i = static_cast<int>(_openSort.size()) - 1; i > 0; --i)
    std::swap(_openSort[i], _openSort[engine::Random::Range(0, i + 1)]);
  _bOpenList.clear();
  for (int e : _openSort) _bOpenList[e] = false;
}

void PopUpQueue::Pop() {
  if (Held()) return;
  WindowFlags::openingUnasked = true;
  // The destructor clears the flag on both ways out of Pop, so openings the player asks for
  // afterwards are not taken for unasked ones.
  struct Done {
    ~Done() { WindowFlags::openingUnasked = false; }
  } done;
  auto walk = [this]() {
    for (int entry : _openSort) {
      if (_bOpenList[entry]) continue;
      if (TryOpen(entry)) {
        _bOpenList[entry] = true;
        return true;
      }
    }
    return false;
  };
  // Before the first Shuffle the order is empty, so the walk fails and the first cycle starts
  // here.
  if (walk()) return;
  // Entries 1 and 2 always count, so a fresh cycle always opens something.
  Shuffle();
  walk();
}

// Goes through the button's own Invoke, so the page opens by the same handler as a player's press.
// A missing button does nothing, yet the entry still counts as opened.
void PopUpQueue::Press(engine::Node* button) {
  if (!button) return;
  if (auto* b = button->GetComponent<engine::Button>()) b->Invoke();
}

bool PopUpQueue::TryOpen(int entry) {
  switch (entry) {
    case 1: {
      // The balloon may decline (it is already flying); the entry counts all the same.
      MainGame* gm = MainGame::Instance();
      if (gm && gm->ballon)
        if (auto* balloon = gm->ballon->GetComponent<Balloon>()) balloon->OpenUfo();
      return true;
    }
    case 2:
      Press(hud_.BtnOpenDialPage);
      return true;
    case 3:
      // While this boost still has time left the entry refuses and keeps its turn for later in the
      // cycle.
      if (BoostState::Get().buffSpeedTime > 0) return false;
      Press(hud_.BtnOpenSpeedPage);
      return true;
    case 4:
      if (BoostState::Get().buffAutoMergeTime > 0) return false;
      Press(hud_.BtnOpenAutoMergePage);
      return true;
    case 5: {
      MainGame* gm = MainGame::Instance();
      const float factor = gm ? gm->GetTotalBubblesFactor() : 0.0f;
      // The negated test refuses zero, negative and NaN factors alike; a missing MainGame counts
      // as 0.
      if (!(factor > 0) || !hud_.BubbleView) return false;
      if (auto* view = hud_.BubbleView->GetComponent<game::BubbleView>()) {
        view->Show(factor);
        return true;
      }
      return false;
    }
    case 6:
      return freeOffer_.OpenWindow();
    default:
      return false;
  }
}

}  // namespace game
