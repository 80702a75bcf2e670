/*
 * Opens a gift box with animation and sound, then a second later replaces it with the animal
 * recorded in info. The timer from Start and a pointer release both lead there, and done_ lets
 * PlaceAnimal through once.
 */
#include "game/board/Box.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "game/board/Block.h"
#include "game/board/BlocksManager.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"

namespace game {

namespace {
constexpr float kSelfOpenDelay = 5.0f;
constexpr float kOpenToAnimalDelay = 1.0f;
}  // namespace

void Box::Start() { StartRoutine(OpenLater(kSelfOpenDelay)); }

engine::Routine Box::OpenLater(float wait) {
  co_await engine::WaitSeconds{wait};
  Open();
  co_await engine::WaitSeconds{kOpenToAnimalDelay};
  PlaceAnimal();
}

void Box::Open() {
  opening_ = true;
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("isOpen", true);
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundBoxOpen();
}

void Box::OnPointerDown(const engine::PointerEventData&) {}

void Box::OnPointerUp(const engine::PointerEventData&) {
  // A release during opening is ignored; otherwise it would stop the running routine and begin the
  // wait again.
  if (opening_ || done_ || WindowFlags::isUILayer) return;
  // Cancels the self-opening timer, which would otherwise call Open a second time.
  StopAllRoutines();
  if (engine::Node* parent = node()->parent())
    if (auto* slot = parent->GetComponent<game::Block>()) Block = slot;
  Open();
  StartRoutine([](Box* self) -> engine::Routine {
    co_await engine::WaitSeconds{kOpenToAnimalDelay};
    self->PlaceAnimal();
  }(this));
}

void Box::PlaceAnimal() {
  if (done_) return;
  done_ = true;
  if (Block) {
    // The handle is cleared before the animal is created, and only if it still refers to this box.
    if (Block->egg.get() == node()) Block->egg = engine::Handle<engine::Node>();
    if (BlocksManager* board = BlocksManager::Instance()) board->CreateBuilding(Block, info.BlockId, info.BuildLv);
  }
  node()->Destroy();
}

}  // namespace game
