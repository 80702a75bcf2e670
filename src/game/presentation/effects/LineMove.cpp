/*
 * Update advances either a timed move or a chase, and both end through Arrive. One mover holds one
 * move: a new call replaces the current one, whose callback is dropped without being called.
 */
#include "game/presentation/effects/LineMove.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

void LineMove::Start() {
  // A move can be started before Start runs; its Begin must then stay, as a local move keeps a
  // parent-relative one.
  if (!_running) Begin = node()->WorldPosition();
}

void LineMove::MoveTo(float x, float y, float z, float duration, std::function<void()> action) {
  _running = true;
  _elapsed = 0;
  _local = _following = false;
  Begin = node()->WorldPosition();
  End = {x, y, z};
  Duration = duration;
  CompletedAction = std::move(action);
}

void LineMove::MoveLocalTo(glm::vec3 end, float duration, std::function<void()> action) {
  // MoveTo clears _local and stores a world Begin, so both are set again after it.
  MoveTo(end.x, end.y, end.z, duration, std::move(action));
  _local = true;
  Begin = node()->localPosition;
}

void LineMove::Follow(engine::Node* target, float speed, float arrival, std::function<void()> action) {
  _running = _following = target != nullptr;
  _target = engine::Handle<engine::Node>(target);
  _speed = speed;
  _arrival = arrival;
  CompletedAction = std::move(action);
}

void LineMove::Stop() {
  _running = _following = false;
  CompletedAction = nullptr;
}

void LineMove::Arrive() {
  _running = _following = false;
  // The callback is taken out and the state cleared first, so the callback can start another move
  // on this mover.
  auto done = std::move(CompletedAction);
  CompletedAction = nullptr;
  if (done) done();
}

void LineMove::Update() {
  if (!_running) return;
  if (_following) {
    // Whatever it followed is gone: it stays where it got to.
    if (!_target) {
      Stop();
      return;
    }
    const glm::vec3 from = node()->WorldPosition();
    const glm::vec3 to = _target->WorldPosition();
    const glm::vec3 gap = to - from;
    const float left = glm::length(gap);
    const float step = _speed * engine::Time::deltaTime;
    // At speed 300 and a sixtieth of a second the step is 5, half of a gap of 10. The first case
    // also avoids dividing by a zero gap.
    const glm::vec3 now = left <= step ? to : from + gap * (step / left);
    node()->SetWorldPosition(now);
    if (glm::length(to - now) < _arrival) Arrive();
    return;
  }
  _elapsed += engine::Time::deltaTime;
  const float t = Duration > 0 ? std::min(_elapsed / Duration, 1.0f) : 1.0f;
  const glm::vec3 at = Begin + (End - Begin) * t;
  if (_local)
    node()->localPosition = at;
  else
    node()->SetWorldPosition(at);
  if (_elapsed >= Duration) Arrive();
}

}  // namespace game
