#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "LateGame.h"

extern char** environ;

namespace {

// The peak resident memory of a running process so far, in kilobytes: of its own program only
// (rusage would count the pages of the benchmark that spawned it).
long PeakKiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Runs the game's own executable and waits for it: its peak resident memory and wall time.
struct Run {
  bool ok = false;
  double peakMiB = 0;
  double seconds = 0;
};

Run RunGame(std::vector<std::string> args, const std::vector<std::string>& extraEnv = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  args.insert(args.begin(), TINYARK_BINARY);
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  for (auto& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, TINYARK_BINARY, &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    long peak = 0;
    // The high-water mark only grows; the last reading before the exit is the peak.
    while (waitpid(pid, &status, WNOHANG) == 0) {
      peak = std::max(peak, PeakKiB(pid));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMiB = peak / 1024.0;
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

std::string WriteScript(const bench::fs::path& dir, const std::string& text) {
  const auto file = dir / "bench.script";
  std::ofstream(file) << text;
  return file.string();
}

const char* Lang(int64_t code) { return code == 0 ? "en" : "zh-CN"; }

}  // namespace

// Peak resident memory of a headless late game played for N game-hours (full board, nine
// runners, automatic merging), in English (0) or Chinese (1).
static void BM_PeakMemoryHeadless(benchmark::State& state) {
  const int hours = static_cast<int>(state.range(0));
  const bench::fs::path dir = bench::PrepareSave();
  const std::string script = WriteScript(dir, "wait " + std::to_string(hours * 3600) + "\nquit\n");
  Run run;
  for (auto _ : state) {
    run = RunGame({"--headless", "--data-dir", dir.string(), "--seed", "7", "--lang", Lang(state.range(1)), "--script", script});
    if (!run.ok) state.SkipWithError("the game failed");
  }
  state.counters["peakMiB"] = run.peakMiB;
  state.counters["gameHours"] = hours;
  bench::Cleanup(dir);
}
BENCHMARK(BM_PeakMemoryHeadless)->Args({1, 0})->Args({24, 0})->Args({1, 1})->Args({24, 1})->Iterations(1)->Unit(benchmark::kSecond);

// Peak resident memory of a window (SDL's offscreen driver, no sound device) drawing the first
// 30 frames and a screenshot, in English and Chinese: fonts, sprites, the music.
static void BM_PeakMemoryWindow(benchmark::State& state) {
  const bench::fs::path dir = bench::PrepareSave();
  Run run;
  for (auto _ : state) {
    run = RunGame({"--data-dir", dir.string(), "--seed", "7", "--lang", Lang(state.range(0)), "--screenshot", (dir / "shot.png").string()},
                  {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    if (!run.ok) state.SkipWithError("the game failed");
  }
  state.counters["peakMiB"] = run.peakMiB;
  bench::Cleanup(dir);
}
BENCHMARK(BM_PeakMemoryWindow)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// A whole headless process: start, load the late save, reach the first interactive frame, quit.
static void BM_ProcessStartUpHeadless(benchmark::State& state) {
  const bench::fs::path dir = bench::PrepareSave();
  const std::string script = WriteScript(dir, "quit\n");
  for (auto _ : state) {
    const Run run = RunGame({"--headless", "--data-dir", dir.string(), "--seed", "7", "--lang", "en", "--script", script});
    if (!run.ok) state.SkipWithError("the game failed");
    state.SetIterationTime(run.seconds);
  }
  bench::Cleanup(dir);
}
BENCHMARK(BM_ProcessStartUpHeadless)->UseManualTime()->Unit(benchmark::kMillisecond);

// The autoplay from a fresh game: 100 game hours without ads (1) or with every ad (0, which
// clears every mist of the fourth era well before): wall time and peak memory of the process.
static void BM_AutoplayFourEras(benchmark::State& state) {
  std::string pattern = (bench::fs::temp_directory_path() / "tinyark-bench-autoplay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const bench::fs::path dir = pattern;
  Run run;
  for (auto _ : state) {
    bench::fs::remove_all(dir / "data");
    run = RunGame({"--autoplay", "100", "--ads", state.range(0) ? "none" : "all", "--seed", "7", "--data-dir",
                   (dir / "data").string()});
    if (!run.ok) state.SkipWithError("the autoplay failed");
    state.SetIterationTime(run.seconds);
  }
  state.counters["peakMiB"] = run.peakMiB;
  bench::Cleanup(dir);
}
BENCHMARK(BM_AutoplayFourEras)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
