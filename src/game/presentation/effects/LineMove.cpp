/*
 * Interpolates the node's world position from where it stood at MoveTo, adding up frame time until
 * the duration is reached; outside a move, Update does nothing.
 */
#include "game/presentation/effects/LineMove.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

void LineMove::Start() {
  if (!_running) Begin = node()->WorldPosition();
}

void LineMove::MoveTo(float x, float y, float z, float duration, std::function<void()> action) {
  _running = true;
  _elapsed = 0;
  Begin = node()->WorldPosition();
  End = {x, y, z};
  Duration = duration;
  CompletedAction = std::move(action);
}

void LineMove::Update() {
  if (!_running) return;
  _elapsed += engine::Time::deltaTime;
  // A zero duration lands on the end in the first update, without a division by zero.
  const float t = Duration > 0 ? std::min(_elapsed / Duration, 1.0f) : 1.0f;
  node()->SetWorldPosition(Begin + (End - Begin) * t);
  if (_elapsed >= Duration) {
    _running = false;
    // The state is cleared and the callback moved out before it runs, so the callback can start
    // the next move through MoveTo without losing it.
    auto done = std::move(CompletedAction);
    CompletedAction = nullptr;
    if (done) done();
  }
}

}  // namespace game
