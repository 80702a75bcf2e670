/*
 * Drives the real binary through a short script in an offscreen window and judges the finished run
 * by its exit status, its state lines, its error text and a screenshot. The fixture gives a test
 * its own temporary folder, which holds the script, the data folder and the screenshot.
 * RunInWindow fills it and hands back the whole run as one BinaryRun.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "BinaryRun.h"

namespace app::test {
namespace {

// The game in a window (SDL's offscreen driver stands in for a display) playing a script.
BinaryRun RunInWindow(const fs::path& dir, const std::string& script) {
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  return RunWithArgs({"--seed", "5", "--data-dir", (dir / "data").string(), "--script", (dir / "script.txt").string()}, dir,
                     {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
}

class WindowScript : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's in place, so the string must stay writable and
    // is copied to root_ afterwards.
    std::string pattern = (fs::temp_directory_path() / "tinyark-window-script-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(WindowScript, AScriptPlaysInTheWindowAndQuitClosesIt) {
  const BinaryRun r = RunInWindow(root_, "frames 3\npress BtnSkip\nframes 20\nstate\n"
                                         "screenshot " + (root_ / "shot.png").string() + "\nquit\nstate\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // `quit` ends the run: the state after it never comes.
  ASSERT_EQ(r.states.size(), 1u) << r.out << r.err;
  EXPECT_EQ(r.states[0]["scenes"][0], "mainScene");
  EXPECT_TRUE(r.states[0]["tutorial"]["running"]) << r.out;
  EXPECT_GT(fs::file_size(root_ / "shot.png"), 10000u);
}

TEST_F(WindowScript, ABadLineClosesTheWindowWithStatusTwo) {
  const BinaryRun r = RunInWindow(root_, "frames 3\npress NoSuchButton\nstate\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("error: line 2: unknown target NoSuchButton"), std::string::npos) << r.err;
  EXPECT_TRUE(r.states.empty());
}

}  // namespace
}  // namespace app::test
