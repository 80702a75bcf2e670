#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
struct DriverRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the real binary headless on a script in a fresh data folder.
DriverRun Drive(const std::string& script, const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("driver-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  const std::string cmd = std::string(TINYARK_BINARY) + " --headless --seed 1 --data-dir " + (dir / "data").string() +
                          " --script " + (dir / "script.txt").string() + " >" + (dir / "out").string() + " 2>" +
                          (dir / "err").string();
  int rc = std::system(cmd.c_str());
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  DriverRun r{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(dir / "out"), slurp(dir / "err")};
  fs::remove_all(dir);
  return r;
}
}  // namespace

TEST(ScriptDriver, FirstRunPassesThePreludeToTheMainScene) {
  DriverRun r = Drive("frames 3\nstate # the prelude\npress BtnSkip\nframes 3\nstate\n", "state");
  EXPECT_EQ(r.status, 0) << r.err;
  const size_t prelude = r.out.find("\"scenes\":[\"Prelude\"]");
  EXPECT_NE(prelude, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"scenes\":[\"mainScene\"]", prelude), std::string::npos) << r.out;
}

TEST(ScriptDriver, BadLinesStopWithStatusTwo) {
  struct Case {
    const char* script;
    const char* message;
  };
  for (const Case& c : {Case{"frames 1\nfly away\n", "error: line 2: unknown command fly"},
                        Case{"press nowhereButton\n", "error: line 1: unknown target nowhereButton"},
                        Case{"wait soon\n", "error: line 1: malformed seconds soon"},
                        Case{"press 12,abc\n", "error: line 1: malformed point 12,abc"},
                        Case{"\n# nothing\nframes -3\n", "error: line 3: malformed frame count -3"}}) {
    SCOPED_TRACE(c.script);
    DriverRun r = Drive(c.script, "bad");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(ScriptDriver, PreferencesAreWrittenAndReadBack) {
  DriverRun r = Drive("pref-set key_name string two words\npref-set lv int 9\npref key_name\npref lv\npref missing\n", "pref");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "two words\n9\nnull\n");
}
