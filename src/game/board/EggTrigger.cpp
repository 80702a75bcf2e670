#include "game/board/EggTrigger.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/board/PlanetTouchArea.h"
#include "game/presentation/MainHud.h"

namespace game {

void EggTrigger::Update() {
  engine::Engine& e = engine::Engine::Instance();
  if (!e.input().pressedThisFrame()) return;
  // The planet's touch area stands for the 3D planet, which is no UI element.
  engine::Node* hit = engine::Input::HitTest(e, e.input().pointerPosition());
  if (hit && !hit->GetComponent<PlanetTouchArea>()) return;
  if (MainHud* canvas = MainHud::Instance()) canvas->GetAnimalByClick();
}

}  // namespace game
