/*
 * Starts the game as a child process with its standard input and output joined to two pipes, so a
 * test can send commands and read JSON lines back. Both streams stay null when a pipe or the spawn
 * fails, so running() is the check to make first. State() can then be called repeatedly, blocking
 * until a matching reply or the end of output. Quit() ends the session; without it the destructor
 * closes the pipes and reaps the child.
 */
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

extern char** environ;

namespace app::test {

// The real binary, headless, played one command at a time through its standard input: a test
// reads `state` and decides the next command, as a player watching the screen would.
class DriverSession {
 public:
  DriverSession(const std::filesystem::path& data, const std::filesystem::path& errFile, const std::string& seed = "3") {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child drops the parent's ends: holding the write end of its own input, it would never
    // see end of file there.
    posix_spawn_file_actions_addclose(&fa, in[1]);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    std::vector<std::string> args = {TINYARK_BINARY, "--headless", "--seed", seed, "--lang", "en", "--data-dir", data.string(), "--script", "-"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const bool ok = posix_spawn(&pid_, TINYARK_BINARY, &fa, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&fa);
    close(in[0]);
    // With the parent's copy of the write end gone, ReadLine() can get EOF once the child exits.
    close(out[1]);
    if (!ok) {
      close(in[1]);
      close(out[0]);
      pid_ = -1;
      return;
    }
    to_ = fdopen(in[1], "w");
    from_ = fdopen(out[0], "r");
  }
  ~DriverSession() {
    if (to_) fclose(to_);
    if (from_) fclose(from_);
    if (pid_ > 0) {
      int st = 0;
      // Zero means the child is still running; the second wait, after the kill, keeps it from
      // staying a zombie.
      if (waitpid(pid_, &st, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &st, 0);
      }
    }
  }
  DriverSession(const DriverSession&) = delete;
  DriverSession& operator=(const DriverSession&) = delete;

  bool running() const { return to_ && from_; }

  void Send(const std::string& lines) {
    if (!to_) return;
    fputs(lines.c_str(), to_);
    if (lines.empty() || lines.back() != '\n') fputc('\n', to_);
    fflush(to_);
  }
  // The game's `state`; null when the game went away.
  nlohmann::json State() {
    Send("state");
    // Blank lines and anything but an object with "scenes" are passed over, since this parse
    // returns a discarded value instead of throwing. An unterminated last line is still tried
    // before the loop ends.
    for (std::string line = ReadLine(); !line.empty() || !eof_; line = ReadLine()) {
      nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.contains("scenes")) return j;
    }
    return nullptr;
  }
  // Quits and returns the exit status.
  int Quit() {
    Send("quit");
    fclose(to_);
    to_ = nullptr;
    int st = 0;
    waitpid(pid_, &st, 0);
    pid_ = -1;
    // A child ended by a signal has no exit status and gives -1.
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }

 private:
  std::string ReadLine() {
    std::string line;
    for (int c = fgetc(from_); c != EOF; c = fgetc(from_)) {
      if (c == '\n') return line;
      line += static_cast<char>(c);
    }
    eof_ = true;
    return line;
  }
  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
  bool eof_ = false;
};

}  // namespace app::test
