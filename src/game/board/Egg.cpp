#include "game/board/Egg.h"

#include "engine/Node.h"
#include "game/board/Block.h"
#include "game/presentation/MainHud.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/WindowFlags.h"

namespace game {

void Egg::Start() { StartRoutine(OpenBox()); }

engine::Routine Egg::OpenBox() {
  co_await engine::WaitSeconds{kHatchDelay};
  Hatch();
}

void Egg::Hatch() {
  if (hatched_) return;
  hatched_ = true;
  game::Block* slot = Block ? Block : node()->parent() ? node()->parent()->GetComponent<game::Block>() : nullptr;
  if (slot) {
    // The slot must read as free of this egg before the animal is placed on it.
    if (slot->egg.get() == node()) slot->egg = engine::Handle<engine::Node>();
    if (placeAnimal) placeAnimal(slot);
    slot->ShowHatchEffect();
  }
  node()->Destroy();
}

void Egg::OnPointerClick(const engine::PointerEventData&) {
  if (hatched_ || WindowFlags::isUILayer) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->SoundBoxOpen();
  StopAllRoutines();
  // A tap places the animal on the slot the egg sits on.
  if (engine::Node* parent = node()->parent())
    if (auto* slot = parent->GetComponent<game::Block>()) Block = slot;
  Hatch();
}

}  // namespace game
