/*
 * Runs a coroutine from wait to wait: each co_await records its condition in the promise, Step
 * tests it through Ready, and Resume continues the body. Begin makes the first run because the
 * coroutine is created suspended. A parent steps its own child.
 */
#include "engine/Routine.h"

namespace engine {

void Routine::Resume() {
  auto& p = h_.promise();
  p.wait = Wait::None;
  p.until = nullptr;
  h_.resume();
  // A child routine starts right away, as a routine does when started.
  while (!h_.done() && p.wait == Wait::Child) {
    p.child->Begin();
    // A child that ends without waiting lets the parent continue in this same call.
    if (!p.child->Done()) break;
    p.child.reset();
    p.wait = Wait::None;
    h_.resume();
  }
}

void Routine::Begin() {
  if (h_ && !h_.done()) Resume();
}

bool Routine::Ready(float dt, float unscaledDt, bool endOfFrame) {
  auto& p = h_.promise();
  // WaitFrames{1} set in frame 10 is ignored there and reaches 0 in frame 11. A child checks its
  // own setFrame.
  if (!endOfFrame && p.wait != Wait::Child && p.wait != Wait::EndOfFrame && p.setFrame == Time::frameCount)
    return false;
  switch (p.wait) {
    case Wait::None: return !endOfFrame;
    case Wait::Seconds:
      if (endOfFrame) return false;
      p.seconds -= dt;
      return p.seconds <= 0;
    case Wait::Realtime:
      if (endOfFrame) return false;
      p.seconds -= unscaledDt;
      return p.seconds <= 0;
    case Wait::Frames:
      if (endOfFrame) return false;
      return --p.frames <= 0;
    case Wait::EndOfFrame: return endOfFrame;
    case Wait::Until: return !endOfFrame && (!p.until || p.until());
    case Wait::Child:
      if (p.child->Step(dt, unscaledDt, endOfFrame)) return false;
      p.child.reset();
      return true;
  }
  return false;
}

bool Routine::Step(float dt, float unscaledDt, bool endOfFrame) {
  if (Done()) return false;
  if (Ready(dt, unscaledDt, endOfFrame)) Resume();
  return !Done();
}

}  // namespace engine
