#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace game {

class GameController;

// The start view's button: a tap starts the game.
class StartGame : public engine::Component, public engine::IPointerClickHandler {
 public:
  GameController* controller = nullptr;
  void OnPointerClick(const engine::PointerEventData& e) override;
};

}  // namespace game
