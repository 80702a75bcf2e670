#include "game/board/EggTrigger.h"

#include "engine/Engine.h"
#include "game/flow/CanvasManager.h"

namespace game {

void EggTrigger::Update() {
  engine::Engine& e = engine::Engine::Instance();
  const bool down = e.input().pointerDown();
  const bool pressed = down && !wasDown_;
  wasDown_ = down;
  if (!pressed || e.input().IsPointerOverUI(e)) return;
  if (CanvasManager* canvas = CanvasManager::Instance()) canvas->GetAnimalByClick();
}

}  // namespace game
