#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <algorithm>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/TestFolder.h"

extern char** environ;

namespace app::test {

namespace fs = std::filesystem;

inline std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// One run of the real binary, headless, on a data folder, with a script file.
struct BinaryRun {
  int status = -1;      // exit status, or -signal
  std::string out;
  std::string err;
  double seconds = 0;
  double firstState = 0;  // seconds from the start to the first line of output
  std::vector<nlohmann::json> states;  // the `state` lines of out
};

// Starts the binary; when killAfter is set, SIGKILL lands that long after its first line of
// output (the main scene is up by then).
// `env` entries ("NAME=value") join the environment of the run.
inline BinaryRun RunBinary(const fs::path& data, const std::string& script, const fs::path& work,
                           std::optional<std::chrono::microseconds> killAfter = std::nullopt,
                           const std::vector<std::string>& env = {}, int seed = 5) {
  fs::create_directories(work);
  const fs::path scriptFile = work / "script.txt", outFile = work / "out.txt", errFile = work / "err.txt";
  std::ofstream(scriptFile) << script;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string bin = TINYARK_BINARY, dataArg = data.string(), scriptArg = scriptFile.string();
  std::vector<std::string> args = {bin,     "--headless", "--seed",   std::to_string(seed),
                                   "--data-dir", dataArg,    "--script", scriptArg};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  BinaryRun r;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  std::vector<std::string> envText(env);
  for (char** e = environ; *e; ++e) envText.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  if (posix_spawn(&pid, bin.c_str(), &fa, nullptr, argv.data(), envp.data()) != 0) return r;
  posix_spawn_file_actions_destroy(&fa);
  int st = 0;
  bool done = false;
  // Watch for the first line, then (when asked) kill. A start that hangs is killed in the end.
  for (;;) {
    if (::waitpid(pid, &st, WNOHANG) == pid) {
      done = true;
      break;
    }
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) {
      ::kill(pid, SIGKILL);
      break;
    }
    std::error_code ec;
    if (fs::file_size(outFile, ec) > 0 && !ec) break;
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  r.firstState = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!done && killAfter) {
    std::this_thread::sleep_for(*killAfter);
    ::kill(pid, SIGKILL);
  }
  if (!done) ::waitpid(pid, &st, 0);
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -WTERMSIG(st);
  r.out = Slurp(outFile);
  r.err = Slurp(errFile);
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] != '{') continue;
    // A kill can cut the last line short; that state was never shown whole.
    nlohmann::json state = nlohmann::json::parse(line, nullptr, false);
    if (!state.is_discarded()) r.states.push_back(std::move(state));
  }
  return r;
}

// One run of the binary with these arguments to its end; status, both outputs and the states
// printed. `env` entries ("NAME=value") take the place of the same names in the environment.
inline BinaryRun RunWithArgs(const std::vector<std::string>& extra, const fs::path& work,
                             const std::vector<std::string>& env = {}) {
  fs::create_directories(work);
  const fs::path outFile = work / "out.txt", errFile = work / "err.txt";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> args = {TINYARK_BINARY};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envText(env);
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    const auto named = [&](const std::string& own) { return entry.substr(0, entry.find('=')) == own.substr(0, own.find('=')); };
    if (std::none_of(env.begin(), env.end(), named)) envText.emplace_back(entry);
  }
  std::vector<char*> envp;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  BinaryRun r;
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0].c_str(), &fa, nullptr, argv.data(), envp.data()) == 0) {
    int st = 0;
    ::waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -WTERMSIG(st);
  }
  posix_spawn_file_actions_destroy(&fa);
  r.out = Slurp(outFile);
  r.err = Slurp(errFile);
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') r.states.push_back(nlohmann::json::parse(line, nullptr, false));
  return r;
}

// Entries of the folder whose name holds ".bad".
inline std::vector<std::string> SetAside(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".bad") != std::string::npos) out.push_back(e.path().filename().string());
  return out;
}

// A player past the prelude on the main scene, saved and quit: the starting point of the tests.
inline fs::path MakePlayedFolder(const fs::path& root) {
  const fs::path base = root / "base";
  fs::remove_all(base);
  // A player past the tutorial and its later lessons, with the starting gift to spend.
  std::string script = "frames 3\n";
  for (const char* key : {"NewPlayer", "NewPlayerStep0", "NewPlayerStep1", "NewPlayerStep2", "NewPlayerStep3",
                          "NewPlayerStep4", "NewPlayerExtraBoosts", "NewPlayerExtraMist", "NewPlayerExtraShop"})
    script += std::string("pref-set ") + key + " int 1\n";
  RunBinary(base, script + "pref-set Coins string 20\npref-set CoinsUnit int 1\npress BtnSkip\nframes 10\nquit\n", root / "base-run");
  return base;
}

inline void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

// A player past the tutorial and every later lesson.
inline const std::string kPastLessons =
    "pref-set NewPlayer int 1\npref-set NewPlayerStep0 int 1\npref-set NewPlayerStep1 int 1\n"
    "pref-set NewPlayerStep2 int 1\npref-set NewPlayerStep3 int 1\npref-set NewPlayerStep4 int 1\n"
    "pref-set NewPlayerStep5 int 1\npref-set NewPlayerExtraBoosts int 1\npref-set NewPlayerExtraMist int 1\n"
    "pref-set NewPlayerExtraShop int 1\n";

// Plays of the real binary, each on a fresh data folder of the test's own temporary folder.
class BinaryPlay : public ::testing::Test {
 protected:
  // The `state` lines of one run; its `texts` and `nodes` lines are in `others`.
  std::vector<nlohmann::json> PlayWith(const std::string& script, const std::vector<std::string>& env, int seed) {
    BinaryRun r = RunBinary(folder_ / ("data" + std::to_string(++runs_)), script, folder_ / "work", std::nullopt, env, seed);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<nlohmann::json> states;
    others.clear();
    for (nlohmann::json& j : r.states) (j.contains("scenes") ? states : others).push_back(std::move(j));
    return states;
  }

  std::vector<nlohmann::json> others;

 private:
  TestFolder folder_{"play"};
  int runs_ = 0;
};

}  // namespace app::test
