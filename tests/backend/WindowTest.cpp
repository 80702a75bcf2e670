/*
 * Tests the window in two ways. The fixture opens a real window on the offscreen driver, pushes
 * events into SDL's own queue, lets PumpEvents hand them to the engine, and runs a frame before
 * looking at what the components saw. The later tests start the built program through the shell
 * and judge it by its exit code, its error output and the picture files it leaves.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "RenderFixture.h"
#include "backend/sdl/SdlLibraries.h"
#include "backend/sdl/Window.h"
#include "../support/TestFolder.h"

namespace fs = std::filesystem;

namespace {
// Window tests run on SDL's offscreen video driver: no display needed.
class WindowTest : public EngineTest {
 protected:
  // The driver must be in the environment before Window::Open starts SDL's video. A window that
  // cannot open skips the test with the reason instead of failing it.
  void SetUp() override {
    EngineTest::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    window_ = backend::Window::Open(450, 800, error);
    if (!window_) GTEST_SKIP() << error;
  }
  // The window closes before the engine is reset. TearDown also runs after a skip, when window_ is
  // null and the reset does nothing.
  void TearDown() override {
    window_.reset();
    EngineTest::TearDown();
  }
  // SDL_PushEvent copies the event, so a local one will do. Motion and button events use different
  // members of the union, and a motion reports the left button as held.
  void Push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  std::unique_ptr<backend::Window> window_;
};

// Counts what reaches a raycast target.
class Taps : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  void OnPointerDown(const engine::PointerEventData&) override { ++downs; }
  void OnPointerUp(const engine::PointerEventData&) override { ++ups; }
  int downs = 0, ups = 0;
};

class Pauses : public engine::Component {
 public:
  void OnApplicationPause(bool p) override { log += p ? "P" : "R"; }
  std::string log;
};
}  // namespace

TEST_F(WindowTest, MouseButtonIsThePointerInCanvasUnits) {
  engine::Node* c = S().AddRoot("Canvas", true);
  c->rect.anchorMin = {0, 0};
  c->rect.anchorMax = {1, 1};
  c->rect.sizeDelta = {0, 0};
  c->AddComponent<engine::Canvas>();
  engine::Node* b = c->AddUIChild("Button");
  b->localPosition = {-200, 400, 0};  // upper left of the canvas
  b->rect.sizeDelta = {100, 100};
  b->AddComponent<engine::Image>();
  auto* taps = b->AddComponent<Taps>();
  // 450 x 800 shows the canvas at 0.625: canvas (-200, 400) is window (100, 150).
  const glm::vec2 ui = window_->ToUI(100, 150);
  // The canvas is 450 / 0.625 = 720 wide and 800 / 0.625 = 1280 high, with its origin in the
  // middle and y upwards: x = 100 / 0.625 - 360 = -200, y = 640 - 150 / 0.625 = 400.
  EXPECT_NEAR(ui.x, -200, 1.0f);
  EXPECT_NEAR(ui.y, 400, 1.0f);
  Push(SDL_MOUSEBUTTONDOWN, 100, 150);
  Push(SDL_MOUSEMOTION, 102, 151);
  Push(SDL_MOUSEBUTTONUP, 102, 151);
  EXPECT_TRUE(window_->PumpEvents(E()));
  // Press, move and release all came in one pump, yet this single frame must deliver both the
  // press and the release.
  Frames(1);
  EXPECT_EQ(taps->downs, 1);
  EXPECT_EQ(taps->ups, 1);
  // A press held while the window loses focus is let go.
  Push(SDL_MOUSEBUTTONDOWN, 100, 150);
  // No button-up is pushed here, so the second release can come from the lost focus alone.
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&lost);
  window_->PumpEvents(E());
  Frames(1);
  EXPECT_EQ(taps->downs, 2);
  EXPECT_EQ(taps->ups, 2);
  EXPECT_FALSE(E().input().pointerDown());
  // A press elsewhere does not reach it.
  Push(SDL_MOUSEBUTTONDOWN, 400, 700);
  // This is canvas (280, -480), far from the button's 100 x 100 around (-200, 400).
  Push(SDL_MOUSEBUTTONUP, 400, 700);
  window_->PumpEvents(E());
  Frames(1);
  EXPECT_EQ(taps->downs, 2);
}

TEST_F(WindowTest, CloseEndsAndMinimiseSendsTheAppToTheBackground) {
  auto* p = S().AddRoot("Watcher")->AddComponent<Pauses>();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&e);
  EXPECT_TRUE(window_->PumpEvents(E()));
  EXPECT_TRUE(E().paused());
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&e);
  window_->PumpEvents(E());
  EXPECT_FALSE(E().paused());
  // One pause and one resume, in that order: a repeated call would lengthen the log.
  EXPECT_EQ(p->log, "PR");
  SDL_Event q{};
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
  // PumpEvents answers whether to go on, so a quit makes it false.
  EXPECT_FALSE(window_->PumpEvents(E()));
}

TEST_F(WindowTest, DrawsTheFrameIntoTheWindow) {
  engine::Node* c = S().AddRoot("Canvas", true);
  c->rect.anchorMin = {0, 0};
  c->rect.anchorMax = {1, 1};
  c->rect.sizeDelta = {0, 0};
  c->AddComponent<engine::Canvas>();
  c->AddComponent<engine::Image>()->color = {1, 0, 0, 1};
  E().SetBackend(&window_->renderer());
  Frames(1);
  const backend::Bitmap b = window_->renderer().ReadPixels();
  // Taken off before the ASSERT, which may return: TearDown destroys the window and its renderer,
  // and the engine must not keep a pointer to it.
  E().SetBackend(nullptr);
  ASSERT_FALSE(b.empty());
  EXPECT_TRUE(Near(b.At(b.width() / 2, b.height() / 2), {255, 0, 0, 255}));
}

namespace {

// status is the exit code, or -1 when the shell did not exit normally; err is all that went to
// stderr.
struct ProcessRun {
  int status;
  std::string err;
};
// env goes in front of the command, so it can hold variables or wrappers such as timeout. Standard
// input is empty and standard output dropped; stderr goes through a file in dir, which the next
// run in the same folder overwrites.
ProcessRun Tinyark(const std::string& env, const std::string& args, const fs::path& dir) {
  fs::create_directories(dir);
  const std::string cmd = env + " " + TINYARK_BINARY + " --data-dir " + (dir / "data").string() + " " + args +
                          " </dev/null >/dev/null 2>" + (dir / "err").string();
  const int rc = std::system(cmd.c_str());
  std::ifstream in(dir / "err");
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, std::string(std::istreambuf_iterator<char>(in), {})};
}
}  // namespace

TEST(TinyarkWindow, WithoutADisplaySaysHowToRunHeadless) {
  const TestFolder folder("nodisplay");
  const fs::path& dir = folder.path();
  // No display at all, and a display driver asked for that cannot start.
  for (const char* env : {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                          "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11"}) {
    // timeout exits with 124 when it has to stop the program, so a hang fails the check for 1.
    ProcessRun r = Tinyark(std::string("timeout 20 ") + env, "", dir);
    EXPECT_EQ(r.status, 1) << env;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  }
}

TEST(TinyarkWindow, ScreenshotOptionWritesAPngWithAndWithoutWindow) {
  const TestFolder folder("shot");
  const fs::path& dir = folder.path();
  // Nothing closes this window from outside, so the run must take its picture and end by itself
  // within the 60 seconds.
  ProcessRun window =
      Tinyark("timeout 60 env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", "--screenshot " + (dir / "w.png").string(), dir);
  EXPECT_EQ(window.status, 0) << window.err;
  // A missing file counts as 0 bytes, since file_size would throw.
  EXPECT_GT(fs::exists(dir / "w.png") ? fs::file_size(dir / "w.png") : 0, 1000u);
  // The temporary stream closes at the end of this statement, so the script is complete before the
  // program starts. It writes c.png while the option writes h.png, so both ways are checked in one
  // run.
  std::ofstream(dir / "s.txt") << "frames 5\nscreenshot " << (dir / "c.png").string() << "\n";
  ProcessRun headless = Tinyark("timeout 60", "--headless --script " + (dir / "s.txt").string() + " --screenshot " + (dir / "h.png").string(), dir);
  EXPECT_EQ(headless.status, 0) << headless.err;
  EXPECT_GT(fs::exists(dir / "h.png") ? fs::file_size(dir / "h.png") : 0, 1000u);
  EXPECT_GT(fs::exists(dir / "c.png") ? fs::file_size(dir / "c.png") : 0, 1000u);  // the driver's command
}
