/*
 * A coroutine waits one second and then destroys the node of this component.
 */
#include "game/flow/hud/CoinUpView.h"

#include "engine/Node.h"

namespace game {

void CoinUpView::Start() {
  // The node is passed as a parameter because the coroutine outlives the lambda that started it.
  StartRoutine([](engine::Node* n) -> engine::Routine {
    co_await engine::WaitSeconds{1.0f};
    n->Destroy();
  }(node()));
}

}  // namespace game
