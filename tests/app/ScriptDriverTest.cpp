/*
 * Feeds short scripts to the headless game binary and checks its exit status, output and error
 * text. Runs go through Drive with a fixed seed and a data folder of their own, so a script begins
 * at the prelude and must press BtnSkip itself to reach the main scene. A script that runs to its
 * end gives status 0 even without a `quit` line. A bad line stops the run with status 2 and an
 * error that names the line.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/TestFolder.h"

namespace fs = std::filesystem;

namespace {
struct DriverRun {
  // The exit code, or -1 when the command did not exit normally.
  int status;
  std::string out;
  std::string err;
};

// Runs the real binary headless on a script in a fresh data folder.
DriverRun Drive(const std::string& script, const std::string& name) {
  const ::TestFolder folder("driver-" + name);
  const fs::path& dir = folder.path();
  // The unnamed stream is closed at the semicolon, so the script is complete before the shell
  // starts the binary.
  std::ofstream(dir / "script.txt") << script;
  const std::string cmd = std::string(TINYARK_BINARY) + " --headless --seed 1 --data-dir " + (dir / "data").string() +
                          " --script " + (dir / "script.txt").string() + " >" + (dir / "out").string() + " 2>" +
                          (dir / "err").string();
  int rc = std::system(cmd.c_str());
  // A file that cannot be opened reads as an empty string, so the caller's checks fail on content
  // instead of crashing.
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // system returns a packed wait status, in which exit code 2 appears as 512 on Linux; WEXITSTATUS
  // unpacks it.
  return DriverRun{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(dir / "out"), slurp(dir / "err")};
}
}  // namespace

TEST(ScriptDriver, FirstRunPassesThePreludeToTheMainScene) {
  DriverRun r = Drive("frames 3\nstate # the prelude\npress BtnSkip\nframes 3\nstate\n", "state");
  EXPECT_EQ(r.status, 0) << r.err;
  // The second search starts from this position, which proves the order: the main scene must be
  // printed after the prelude.
  const size_t prelude = r.out.find("\"scenes\":[\"Prelude\"]");
  EXPECT_NE(prelude, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"scenes\":[\"mainScene\"]", prelude), std::string::npos) << r.out;
}

TEST(ScriptDriver, BadLinesStopWithStatusTwo) {
  struct Case {
    const char* script;
    // Matched as a substring, so a case may give just the beginning of a long message.
    const char* message;
  };
  for (const Case& c : {Case{"frames 1\nfly away\n", "error: line 2: unknown command fly"},
                        Case{"press nowhereButton\n", "error: line 1: unknown target nowhereButton"},
                        Case{"wait soon\n", "error: line 1: seconds must be a number"},
                        Case{"press 12,abc\n", "error: line 1: malformed point 12,abc"},
                        Case{"\n# nothing\nframes -3\n", "error: line 3: frame count must be a whole number from 0 to 5184000, not -3"},
                        // A frame count past a game day would run for hours.
                        Case{"frames 2000000000\n", "error: line 1: frame count must be"},
                        Case{"frames 3\nmove 10,10\n", "error: line 2: move needs a pointer that is down"},
                        // Endless or undefined times would hang the run or poison the clock.
                        Case{"wait 1e12\n", "error: line 1: seconds must be a number from 0 to 86400, not 1e12"},
                        Case{"wait inf\n", "error: line 1: seconds must be"},
                        Case{"wait nan\n", "error: line 1: seconds must be"},
                        Case{"wait -1\n", "error: line 1: seconds must be"},
                        Case{"clock +nan\n", "error: line 1: clock step must be"},
                        Case{"clock +1e30\n", "error: line 1: clock step must be"},
                        Case{"clock +inf\n", "error: line 1: clock step must be"},
                        Case{"pref-set Coins int 5 6\n", "error: line 1: pref-set int: too many values"},
                        Case{"pref-set Coins float nan\n", "error: line 1: malformed float nan"},
                        Case{"ad ready maybe\n", "error: line 1: ad ready expected on or off"},
                        // The prelude is showing: the main scene's buttons are not there yet.
                        Case{"frames 3\npress mainShopBuyBtn\n", "error: line 2: unknown target mainShopBuyBtn"}}) {
    SCOPED_TRACE(c.script);
    // Each case gets its own process, since the first bad line ends the run.
    DriverRun r = Drive(c.script, "bad");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(ScriptDriver, WhatCannotBeSeenCannotBePressed) {
  // The balloon waits off screen until its flight; the settings list is hidden until opened.
  for (const char* target : {"ballon", "Toggle"}) {
    SCOPED_TRACE(target);
    // The press is the fourth line. The message must be "not visible" rather than "unknown
    // target": the node exists in the scene but cannot be pressed yet.
    DriverRun r = Drive(std::string("frames 3\npress BtnSkip\nframes 3\npress ") + target + "\n", "hidden");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(std::string("error: line 4: not visible ") + target), std::string::npos) << r.err;
  }
}

TEST(ScriptDriver, NodesListsWhatAPlayerCanPressWithItsRect) {
  // A player past the tutorial, whose screen takes every touch.
  DriverRun r = Drive("frames 3\nnodes\npref-set NewPlayer int 1\npress BtnSkip\nframes 3\nnodes\n", "nodes");
  ASSERT_EQ(r.status, 0) << r.err;
  // Each `nodes` prints one line, so the first line break separates the prelude's list from the
  // main scene's. Without any line break npos + 1 wraps to 0, the prelude part is empty and the
  // check on it fails.
  const size_t second = r.out.find('\n') + 1;
  const std::string prelude = r.out.substr(0, second), main = r.out.substr(second);
  EXPECT_NE(prelude.find("{\"name\":\"BtnSkip\",\"rect\":["), std::string::npos) << prelude;
  for (const char* name : {"mainShopBuyBtn", "Block1", "planet", "BtnSettings", "freeAnimalGlow"})
    EXPECT_NE(main.find(std::string("\"name\":\"") + name + "\""), std::string::npos) << name << " in " << main;
  // The first animal stands on slot 0 and covers it.
  EXPECT_NE(main.find("\"name\":\"CommonAnimal\",\"rect\":[60,893,80,80],\"target\":\"slot:0\""), std::string::npos) << main;
  // Hidden, off-screen and covered nodes are left out.
  for (const char* name : {"ballon", "BtnSkip", "BtnClose"})
    EXPECT_EQ(main.find(std::string("\"name\":\"") + name + "\""), std::string::npos) << name << " in " << main;
}

TEST(ScriptDriver, PreferencesAreWrittenAndReadBack) {
  // A string value runs to the end of its line, spaces included. Reading a key that was never set
  // prints null and is not an error.
  DriverRun r = Drive("pref-set key_name string two words\npref-set lv int 9\npref key_name\npref lv\npref missing\n", "pref");
  EXPECT_EQ(r.status, 0) << r.err;
  // Compared whole, so `pref-set` must print nothing itself.
  EXPECT_EQ(r.out, "two words\n9\nnull\n");
}
