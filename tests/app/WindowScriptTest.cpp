#include <gtest/gtest.h>
#include <stdlib.h>

#include "BinaryRun.h"

namespace app::test {
namespace {

// The game in a window (SDL's offscreen driver stands in for a display) playing a script.
BinaryRun RunInWindow(const fs::path& dir, const std::string& script) {
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, (dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, (dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> args = {TINYARK_BINARY, "--seed", "5", "--data-dir", (dir / "data").string(),
                                   "--script", (dir / "script.txt").string()};
  std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("SDL_", 0) != 0) env.emplace_back(*e);
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  for (auto& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  BinaryRun r;
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0].c_str(), &fa, nullptr, argv.data(), envp.data()) == 0) {
    int st = 0;
    ::waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -WTERMSIG(st);
  }
  posix_spawn_file_actions_destroy(&fa);
  r.out = Slurp(dir / "out.txt");
  r.err = Slurp(dir / "err.txt");
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') r.states.push_back(nlohmann::json::parse(line));
  return r;
}

class WindowScript : public ::testing::Test {
 protected:
  void SetUp() override {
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
