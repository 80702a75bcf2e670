// End-to-end: the runner challenge through the real binary, entered from the main screen's
// challenge button. One run steers by what `state` shows, lassoes animals off the middle of the
// track, wins and finds the diamonds in the wallet; another loses and retries by ad.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BinaryRun.h"

namespace app::test {
namespace {

using nlohmann::json;

// The binary reading its script from a pipe, so that each command can follow the last state.
class LiveDriver {
 public:
  LiveDriver(const fs::path& data, const fs::path& work) {
    fs::create_directories(work);
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, in[1]);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    const std::string err = (work / "err.txt").string();
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string bin = TINYARK_BINARY, dataArg = data.string();
    std::vector<std::string> args = {bin,  "--headless", "--lang", "en",       "--seed",
                                     "11", "--data-dir", dataArg,  "--script", "-"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, bin.c_str(), &fa, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&fa);
    ::close(in[0]);
    ::close(out[1]);
    to_ = ::fdopen(in[1], "w");
    from_ = ::fdopen(out[0], "r");
  }
  ~LiveDriver() {
    if (to_) std::fclose(to_);
    if (from_) std::fclose(from_);
    if (pid_ > 0) {
      int st = 0;
      if (::waitpid(pid_, &st, WNOHANG) == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &st, 0);
      }
    }
  }
  bool ok() const { return pid_ > 0 && to_ && from_; }
  // The last line read, for a failure's message.
  const std::string& last() const { return last_; }
  void Send(const std::string& lines) {
    std::fputs(lines.c_str(), to_);
    std::fflush(to_);
  }
  // Sends `lines` and then `state`, and reads the state back.
  json State(const std::string& lines = "") {
    Send(lines + "state\n");
    last_.clear();
    for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) last_ += static_cast<char>(c);
    return json::parse(last_, nullptr, false);
  }
  // Ends the script and the process; its exit status.
  int Quit() {
    Send("quit\n");
    std::fclose(to_);
    to_ = nullptr;
    int st = 0;
    ::waitpid(pid_, &st, 0);
    pid_ = 0;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }

 private:
  std::string last_;
  pid_t pid_ = 0;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
};

// A new player's first start, past the prelude and every lesson, at player level `lv` with the
// top animal `top`, the challenge buttons shown and every level reward claimed.
std::string FirstStart(int lv, int top) {
  std::string s = "frames 3\n";
  for (const char* key :
       {"NewPlayer", "NewPlayerStep0", "NewPlayerStep1", "NewPlayerStep2", "NewPlayerStep3", "NewPlayerStep4",
        "NewPlayerStep5", "NewPlayerExtraBoosts", "NewPlayerExtraMist", "NewPlayerExtraShop"})
    s += std::string("pref-set ") + key + " int 1\n";
  s += "pref-set Level int " + std::to_string(lv) + "\npref-set recent_level_reward int " + std::to_string(lv) + "\n";
  for (int k = 2; k <= lv; ++k) s += "pref-set level_reward_claimed" + std::to_string(k) + " int 1\n";
  s += "pref-set GetMaxBuildLv int " + std::to_string(top) + "\n";
  return s + "press BtnSkip\nframes 10\nwait 1\nad ready on\n";
}

// From the main screen into the runner: the challenge tray, then the runner's button.
const char* kEnterRunner = "press ChallengeToggle\npress ChallengeBtn\nwait 1\n";

bool HasScene(const json& state, const std::string& name) {
  for (const json& s : state["scenes"])
    if (s == name) return true;
  return false;
}

double Diamonds(const json& state) {
  return state["diamond"]["m"].get<double>() * std::pow(1000.0, state["diamond"]["u"].get<int>());
}

class RunnerPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "runnerplay-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

// The steering rule a player follows: aim for the nearest animal ahead that can still be
// reached across in time, and slide the finger towards it. The finger moving right steers
// right on screen, which is towards negative track x.
struct Steering {
  static constexpr float kLateral = 3.5f;  // track units a second the rider can manage across
  static constexpr float kBack = 18.0f;

  static std::optional<float> Aim(const json& runner) {
    const float x = runner["riderX"], z = runner["riderZ"];
    std::optional<float> best;
    float bestZ = -1;
    for (const json& a : runner["animals"]) {
      if (a["caught"]) continue;
      const float az = a["z"], ax = a["x"];
      const float ahead = z - az;
      if (ahead < 3 || ahead > 60) continue;
      if (std::abs(ax - x) > kLateral * ahead / kBack) continue;
      if (az > bestZ) bestZ = az, best = ax;
    }
    return best;
  }
};

TEST_F(RunnerPlay, SteeringByStateLassoesAnimalsWinsAndPaysTheWallet) {
  LiveDriver d(dir_ / "data", dir_ / "run");
  ASSERT_TRUE(d.ok());
  json s = d.State(FirstStart(20, 10));
  ASSERT_FALSE(s.is_discarded()) << d.last();
  ASSERT_TRUE(HasScene(s, "mainScene"));
  EXPECT_TRUE(s["runner"].is_null());
  const double before = Diamonds(s);

  s = d.State(kEnterRunner);
  ASSERT_FALSE(s.is_discarded()) << d.last();
  ASSERT_TRUE(HasScene(s, "Main")) << s["scenes"];
  ASSERT_FALSE(s["runner"].is_null());
  // Player level 20 and top animal 10: 22 catches, 500 units, 188 animals; level 1's target.
  EXPECT_EQ(s["runner"]["phase"], "start");
  EXPECT_EQ(s["runner"]["cap"], 22);
  EXPECT_EQ(s["runner"]["length"], 500);
  EXPECT_EQ(s["runner"]["target"], 3000);
  EXPECT_EQ(s["runner"]["level"], 1);
  // The first visit shows the guide; its two characters lead to the start screen.
  s = d.State("press npc1\npress npc2\npress taptooostart\n");
  ASSERT_FALSE(s.is_discarded()) << d.last();
  EXPECT_EQ(s["runner"]["phase"], "out");
  EXPECT_EQ(s["runner"]["animals"].size(), 188u);

  float fingerX = 360;
  bool down = false;
  int steered = 0;
  for (int i = 0; i < 4000 && s["runner"]["phase"] != "home"; ++i) {
    const json& r = s["runner"];
    std::string cmds;
    const std::optional<float> aim = r["phase"] == "back" ? Steering::Aim(r) : std::nullopt;
    const float x = r["riderX"];
    if (aim && std::abs(*aim - x) > 0.4f) {
      // Towards negative x the finger slides right, a full 15 canvas units a frame.
      const float step = *aim < x ? 15.0f : -15.0f;
      if (!down || fingerX + step * 4 < 20 || fingerX + step * 4 > 700) {
        if (down) cmds += "up " + std::to_string(int(fingerX)) + ",900\n";
        fingerX = step > 0 ? 40 : 680;
        cmds += "down " + std::to_string(int(fingerX)) + ",900\n";
        down = true;
      }
      for (int k = 0; k < 4; ++k) {
        fingerX += step;
        cmds += "move " + std::to_string(int(fingerX)) + ",900\n";
      }
      ++steered;
    } else {
      // On course: lift the finger and hold the line.
      if (down) cmds += "up " + std::to_string(int(fingerX)) + ",900\n";
      down = false;
      cmds += "frames 4\n";
    }
    s = d.State(cmds);
    ASSERT_FALSE(s.is_discarded()) << cmds << ": " << d.last();
  }
  if (down) s = d.State("up " + std::to_string(int(fingerX)) + ",900\n");
  ASSERT_FALSE(s.is_discarded()) << d.last();
  ASSERT_EQ(s["runner"]["phase"], "home");
  EXPECT_GT(steered, 10);
  // Catches beyond the loop's reach from the middle line prove the steering.
  int caught = 0, offMiddle = 0;
  for (const json& a : s["runner"]["animals"])
    if (a["caught"]) {
      ++caught;
      offMiddle += std::abs(a["x"].get<float>()) > 2.0f;
    }
  EXPECT_EQ(caught, s["runner"]["caught"]);
  EXPECT_GE(offMiddle, 2);
  EXPECT_GE(s["runner"]["total"].get<double>(), 3000.0);

  // The catches are shown one by one, then the result; the collect button a moment later.
  s = d.State("wait 8\n");
  ASSERT_FALSE(s.is_discarded()) << d.last();
  ASSERT_EQ(s["runner"]["result"], "won");
  EXPECT_EQ(s["runner"]["diamonds"], 2);
  EXPECT_DOUBLE_EQ(Diamonds(s), before + 2);
  s = d.State("press collect_btn\npress return_btn\nwait 1\n");
  ASSERT_FALSE(s.is_discarded()) << Slurp(dir_ / "run" / "err.txt");
  ASSERT_TRUE(HasScene(s, "mainScene"));
  EXPECT_TRUE(s["runner"].is_null());
  EXPECT_DOUBLE_EQ(Diamonds(s), before + 2);
  EXPECT_EQ(d.Quit(), 0);
}

TEST_F(RunnerPlay, ALossRetriesByAdWithHalfTheTotal) {
  // Player level 1: three catches can never reach level 1's target.
  std::string script =
      FirstStart(1, 1) + kEnterRunner + "state\npress npc1\npress npc2\npress taptooostart\nwait 25\nstate\n";
  script += "press again_btn\nad complete\nframes 2\nstate\nwait 2.9\nstate\nwait 0.2\nstate\nquit\n";
  const BinaryRun r = RunBinary(dir_ / "data", script, dir_ / "run");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.states.size(), 5u) << r.err;
  const json& lost = r.states[1]["runner"];
  ASSERT_EQ(lost["result"], "lost");
  EXPECT_EQ(lost["phase"], "home");
  const double total = lost["total"];
  EXPECT_LT(total, 3000.0);
  // The retry reloads the scene, carrying half, and starts by itself three seconds in.
  const json& again = r.states[2]["runner"];
  EXPECT_EQ(again["result"], nullptr);
  EXPECT_EQ(again["phase"], "start");
  EXPECT_DOUBLE_EQ(again["total"].get<double>(), total * 0.5);
  EXPECT_EQ(r.states[3]["runner"]["phase"], "start");
  EXPECT_EQ(r.states[4]["runner"]["phase"], "out");
}

}  // namespace
}  // namespace app::test
