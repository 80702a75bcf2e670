#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Time.h"

namespace engine {

// What a routine waits for; handed to `co_await`.
struct WaitSeconds {
  float seconds;
};
struct WaitSecondsRealtime {
  float seconds;
};
// Resumes after n frames; WaitFrames{1} resumes in the next frame.
struct WaitFrames {
  int frames;
};
// Resumes after LateUpdate of this frame, before drawing.
struct WaitEndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};

// A waiting routine: a coroutine owned by a component and stepped by the engine once a frame.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class Wait { None, Seconds, Realtime, Frames, EndOfFrame, Until, Child };

  struct promise_type {
    Wait wait = Wait::None;
    float seconds = 0;
    int frames = 0;
    std::function<bool()> until;
    std::unique_ptr<Routine> child;
    long setFrame = 0;  // a wait begun in this frame starts counting next frame

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(WaitSeconds w) {
      wait = Wait::Seconds;
      setFrame = Time::frameCount;
      seconds = w.seconds;
      return {};
    }
    std::suspend_always await_transform(WaitSecondsRealtime w) {
      wait = Wait::Realtime;
      setFrame = Time::frameCount;
      seconds = w.seconds;
      return {};
    }
    std::suspend_always await_transform(WaitFrames w) {
      wait = Wait::Frames;
      setFrame = Time::frameCount;
      frames = w.frames < 1 ? 1 : w.frames;
      return {};
    }
    std::suspend_always await_transform(WaitEndOfFrame) {
      wait = Wait::EndOfFrame;
      setFrame = Time::frameCount;
      return {};
    }
    std::suspend_always await_transform(WaitUntil w) {
      wait = Wait::Until;
      setFrame = Time::frameCount;
      until = std::move(w.condition);
      return {};
    }
    // Awaiting another routine runs it to its end first.
    std::suspend_always await_transform(Routine r) {
      wait = Wait::Child;
      child = std::make_unique<Routine>(std::move(r));
      return {};
    }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Done() const { return !h_ || h_.done(); }

  // Runs the routine until it waits again. `endOfFrame` tells whether this is the end-of-frame pass.
  // Returns false once the routine has finished.
  bool Step(float dt, float unscaledDt, bool endOfFrame);
  // The first run, at start: goes until the first wait.
  void Begin();

 private:
  void Destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  bool Ready(float dt, float unscaledDt, bool endOfFrame);
  void Resume();

  Handle h_;
};

}  // namespace engine
