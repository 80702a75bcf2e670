/*
 * Checks when coroutines owned by a component resume: after seconds, after frames, at the end of a
 * frame, after a child routine, and not at all once the owner stops. Host writes each step into
 * its own log, and its LateUpdate entry marks where in the frame a routine resumed.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"

using ::testing::ElementsAre;

namespace {
struct Host : engine::Component {
  std::vector<std::string> log;
  engine::Routine Seconds() {
    log.push_back("begin");
    co_await engine::WaitSeconds{0.5f};
    log.push_back("half second");
  }
  engine::Routine Frames2() {
    co_await engine::WaitFrames{2};
    log.push_back("two frames");
  }
  engine::Routine EndOfFrame() {
    co_await engine::WaitEndOfFrame{};
    log.push_back("end of frame");
  }
  engine::Routine Child() {
    co_await Seconds();
    log.push_back("after child");
  }
  void LateUpdate() override { log.push_back("late"); }
};
}  // namespace

TEST_F(EngineTest, RoutineWaitsSecondsCountingFromTheNextFrame) {
  auto* h = S().AddRoot("h")->AddComponent<Host>();
  Frames(1);
  h->log.clear();
  h->StartRoutine(h->Seconds());
  // A routine runs at once up to its first wait, before a frame is stepped.
  EXPECT_THAT(h->log, ElementsAre("begin"));
  h->log.clear();
  // 29 frames of 1/60 s make about 0.483 s, short of the half second; the 30th reaches it.
  Frames(29, 1.0f / 60.0f);
  EXPECT_EQ(std::count(h->log.begin(), h->log.end(), "half second"), 0);
  Frames(1, 1.0f / 60.0f);
  EXPECT_EQ(std::count(h->log.begin(), h->log.end(), "half second"), 1);
}

TEST_F(EngineTest, RoutineWaitsFramesAndEndOfFrame) {
  auto* h = S().AddRoot("h")->AddComponent<Host>();
  Frames(1);
  h->log.clear();
  h->StartRoutine(h->Frames2());
  h->StartRoutine(h->EndOfFrame());
  Frames(1);
  EXPECT_THAT(h->log, ElementsAre("late", "end of frame"));
  h->log.clear();
  Frames(1);
  // The frame wait ends in the second frame, ahead of LateUpdate.
  EXPECT_THAT(h->log, ElementsAre("two frames", "late"));
}

TEST_F(EngineTest, AwaitingAChildRoutineResumesAfterIt) {
  auto* h = S().AddRoot("h")->AddComponent<Host>();
  Frames(1);
  h->StartRoutine(h->Child());
  // 30 frames cover the child's half second, with one to spare.
  Frames(31);
  EXPECT_EQ(std::count(h->log.begin(), h->log.end(), "after child"), 1);
}

TEST_F(EngineTest, RoutinesStopWithTheirOwner) {
  struct Case {
    const char* name;
    std::function<void(Host*)> stop;
  };
  for (const Case& c : {Case{"disabled", [](Host* h) { h->SetEnabled(false); }},
                        Case{"node inactive", [](Host* h) { h->node()->SetActive(false); }},
                        Case{"destroyed", [](Host* h) { h->node()->Destroy(); }},
                        Case{"StopAllRoutines", [](Host* h) { h->StopAllRoutines(); }}}) {
    SCOPED_TRACE(c.name);
    auto* h = S().AddRoot("h")->AddComponent<Host>();
    std::vector<std::string>* hostLog = &h->log;
    Frames(1);
    h->StartRoutine(h->Seconds());
    // In the destroyed case the host's log goes with it, so the handle must be checked before
    // hostLog is read.
    engine::Handle<engine::Component> alive(h);
    c.stop(h);
    // One second, twice the wait, so a routine still running would have logged by now.
    Frames(60);
    if (alive) {
      EXPECT_EQ(std::count(hostLog->begin(), hostLog->end(), "half second"), 0);
      h->node()->Destroy();
      Frames(1);
    }
  }
}
