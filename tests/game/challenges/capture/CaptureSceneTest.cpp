/*
 * Plays the capture challenge in the running app by script commands and judges it by the reported
 * state. Seen rebuilds the board from that state and predicts the animal's next step, and
 * WinningTap searches ahead with it. The fixture's Win and Lose play whole games this way from
 * whatever board was drawn. The tests then leave, restart or kill the app and check that the purse
 * and the saved level changed exactly once or not at all.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "../../MainSceneFixture.h"
#include "app/StateReport.h"
#include "engine/Engine.h"
#include "game/ads/AdsManagerScript.h"
#include "game/challenges/capture/CaptureSave.h"
#include "game/challenges/capture/HexGrid.h"
#include "game/state/Purse.h"
#include "platform/Tracking.h"

namespace game::test {
namespace {

using nlohmann::json;

// The board as `state` shows it, and what the animal will do, worked out here from the rules
// a player is told: it runs along a shortest way to the rim, the lower direction on a tie.
struct Seen {
  std::array<std::array<bool, 9>, 9> blocked{};
  Cell animal;

  // A '#' is a blocked pot and an 'A' is the animal. The animal's own cell stays open, which the
  // distance search relies on.
  static Seen From(const json& capture) {
    Seen s;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) {
        const char ch = capture["cells"][static_cast<size_t>(r)].get<std::string>()[static_cast<size_t>(c)];
        s.blocked[r][c] = ch == '#';
        if (ch == 'A') s.animal = {r, c};
      }
    return s;
  }
  // There is no range check, so the cell must be on the grid.
  bool Open(Cell c) const { return !blocked[c.row][c.col]; }
  // Steps from each open cell to the nearest open rim cell; -1 where the rim cannot be reached.
  std::array<std::array<int, 9>, 9> ToRim() const {
    // Breadth-first search from all open rim cells at once. Cells are reached in order of
    // distance, so the first value written to a cell is its shortest way out.
    std::array<std::array<int, 9>, 9> d;
    for (auto& row : d) row.fill(-1);
    std::deque<Cell> q;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c)
        if (HexGrid::IsRim(r, c) && Open({r, c})) {
          d[r][c] = 0;
          q.push_back({r, c});
        }
    while (!q.empty()) {
      const Cell c = q.front();
      q.pop_front();
      // A negative distance marks a cell not yet reached, which also keeps it from being queued
      // twice.
      for (int dir = 1; dir <= 6; ++dir)
        if (auto n = HexGrid::Neighbour(c.row, c.col, dir); n && Open(*n) && d[n->row][n->col] < 0) {
          d[n->row][n->col] = d[c.row][c.col] + 1;
          q.push_back(*n);
        }
    }
    return d;
  }
  // Trapped means that no way to the rim is left. The game itself goes on from there until all six
  // neighbours are blocked.
  enum class After { Trapped, Escaped, Running };
  // Blocks `tap` and moves the animal as the game would while it can reach the rim.
  After Play(Cell tap) {
    blocked[tap.row][tap.col] = true;
    // Distances are taken after the tap is blocked, so the animal reacts to the new board.
    const auto d = ToRim();
    if (d[animal.row][animal.col] < 0) return After::Trapped;
    std::optional<Cell> best;
    // Directions are tried from 1 to 6 and a later one must be strictly shorter to win, so a tie
    // goes to the lower number.
    for (int dir = 1; dir <= 6; ++dir)
      if (auto n = HexGrid::Neighbour(animal.row, animal.col, dir); n && d[n->row][n->col] >= 0)
        if (!best || d[n->row][n->col] < d[best->row][best->col]) best = n;
    // There is a best cell here: an animal that can reach the rim and is not on it has a neighbour
    // one step closer.
    animal = *best;
    return HexGrid::IsRim(animal.row, animal.col) ? After::Escaped : After::Running;
  }
  // Keeps to three rows and columns around the animal. That is at most 48 cells, which keeps a
  // search of three turns affordable.
  std::vector<Cell> Candidates() const {
    std::vector<Cell> out;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c)
        if (Open({r, c}) && !(Cell{r, c} == animal) &&
            std::abs(r - animal.row) <= 3 && std::abs(c - animal.col) <= 3)
          out.push_back({r, c});
    return out;
  }
};

// A tap from which the animal is shut in within `depth` turns, whatever it does.
std::optional<Cell> WinningTap(const Seen& s, int depth) {
  // The animal's reply is fixed by the rules, so each tap leads to a single next board and no
  // replies have to be branched over. A tap that lets it escape is dropped.
  for (const Cell& tap : s.Candidates()) {
    Seen next = s;
    const Seen::After a = next.Play(tap);
    if (a == Seen::After::Trapped) return tap;
    if (a == Seen::After::Running && depth > 1 && WinningTap(next, depth - 1)) return tap;
  }
  // No win was found among the nearby taps within this depth. A longer one may still exist.
  return std::nullopt;
}

class CaptureSceneTest : public MainSceneFixture {
 protected:
  void EnterCapture() {
    StartMainScene();
    Run("press ChallengeToggle");
    Run("press ChallengeMode3Btn");
    // Leaves time for the change of scene before its name is checked.
    Wait(1.2f);
    ASSERT_EQ(Scene(), "CaptureAnimal");
  }
  static std::string Scene() { return engine::Engine::Instance().activeScene()->name(); }
  static json State() { return json::parse(app::StateReport::State()); }
  static json Capture() { return State()["capture"]; }
  // Tells whether the node report names this node, which the tests use to see what a screen
  // offers.
  static bool Listed(const std::string& node) {
    const json all = json::parse(app::StateReport::Nodes());
    for (const json& n : all["nodes"])
      if (n["name"] == node) return true;
    return false;
  }
  void Tap(Cell c) {
    Run("press cell:" + std::to_string(c.row) + "," + std::to_string(c.col));
    // A tap during the hop is not a turn, so the next one has to wait.
    Wait(0.4f);  // the hop lands
  }
  static double Coins() { return Purse::Get().coins.number * std::pow(1000.0, Purse::Get().coins.units); }

  // Plays to a win by looking a few turns ahead over `state`.
  void Win() {
    // After a continued loss the game is already playing and there is no start to press.
    if (Capture()["result"] == "start") Run("press StartGame");
    // The limit on turns makes a game that never ends fail at the check below.
    for (int turn = 0; turn < 60 && Capture()["result"] == "playing"; ++turn) {
      const Seen s = Seen::From(Capture());
      std::optional<Cell> tap;
      // Cut off from the rim is not yet a win, so the open neighbours are filled one per turn.
      if (s.ToRim()[s.animal.row][s.animal.col] < 0) {
        // Shut in: fill its neighbours.
        for (int dir = 1; dir <= 6 && !tap; ++dir)
          if (auto n = HexGrid::Neighbour(s.animal.row, s.animal.col, dir); n && s.Open(*n)) tap = n;
      }
      // Shallow searches come first, so the quickest sure win is taken.
      for (int depth = 1; depth <= 3 && !tap; ++depth) tap = WinningTap(s, depth);
      if (!tap) {
        // No sure win in sight: the tap that keeps the animal farthest from the rim.
        int best = -1;
        for (const Cell& c : s.Candidates()) {
          Seen next = s;
          // Losing taps are left out. For the rest, the distance is measured after the animal has
          // moved.
          if (next.Play(c) == Seen::After::Escaped) continue;
          const int d = next.ToRim()[next.animal.row][next.animal.col];
          if (d > best) best = d, tap = c;
        }
      }
      ASSERT_TRUE(tap.has_value());
      Tap(*tap);
    }
    ASSERT_EQ(Capture()["result"], "won") << Capture().dump();
  }
  // Taps far from the animal until it escapes.
  void Lose() {
    Run("press StartGame");
    for (int turn = 0; turn < 60 && Capture()["result"] == "playing"; ++turn) {
      const Seen s = Seen::From(Capture());
      Cell far{-1, -1};
      int best = -1;
      for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
          // Row and column differences added up are a rough measure, but enough to keep the taps
          // out of the animal's way.
          const int d = std::abs(r - s.animal.row) + std::abs(c - s.animal.col);
          if (s.Open({r, c}) && !(Cell{r, c} == s.animal) && d > best) best = d, far = {r, c};
        }
      Tap(far);
    }
    ASSERT_EQ(Capture()["result"], "lost");
  }
};

TEST_F(CaptureSceneTest, AWinCollectedTwiceByAdIsPaidInTheMainScene) {
  // Saved before the scene starts, because the reward is multiplied by this level.
  ManagerUserInfo::SetDataByKey("GetMaxBuildLv", 6);
  EnterCapture();
  EXPECT_EQ(State()["scenes"], json::array({"CaptureAnimal"}));
  EXPECT_EQ(Capture()["result"], "start");
  EXPECT_TRUE(Listed("StartGame"));
  EXPECT_EQ(platform::Tracking::Instance().Count("Challenge_SJM"), 1);
  const double before = Coins();
  Win();
  const json won = Capture()["coins"];
  // The state reports the coins as mantissa "m" and units "u".
  const double coins = won["m"].get<double>() * std::pow(1000.0, won["u"].get<int>());
  // The tap factor is never below 1, so level 6 earns at least 6 x 10000 = 60000.
  EXPECT_GE(coins, 6 * 10000.0) << "at least one whole base for level 6";
  EXPECT_TRUE(Listed("BackToMain"));
  EXPECT_TRUE(Listed("BackRewardx2"));
  const int steps = Capture()["steps"];
  // The cell lies under the won screen, so the press must not reach the board and raise the step
  // count.
  Run("press cell:0,0");
  EXPECT_EQ(Capture()["steps"], steps) << "the won screen takes the tap";

  Run("ad ready on");
  Run("press BackRewardx2");
  Run("ad complete");
  Wait(0.8f);
  ASSERT_EQ(Scene(), "mainScene");
  EXPECT_TRUE(State()["capture"].is_null());
  // The tolerance is a millionth of the win, since the amount passes through a float on its way.
  EXPECT_NEAR(Coins(), before + 2 * coins, 1e-6 * coins);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("key_captureLevel"), 2);
  EXPECT_EQ(platform::Tracking::Instance().Count("show_rewarded_CaptureAnimalMode"), 1);
  // A restart goes through the paying code again, and the emptied key must leave the balance
  // alone.
  RestartApp();
  EXPECT_NEAR(Coins(), before + 2 * coins, 1e-6 * coins) << "paid once";
}

TEST_F(CaptureSceneTest, ALossContinuedByAdKeepsTheBlocks) {
  EnterCapture();
  Lose();
  EXPECT_TRUE(Listed("FailedBackToMain"));
  EXPECT_TRUE(Listed("FailedContinue"));
  const json atLoss = Capture();
  // Joins the rows into one string and turns the animal into an open pot. The animal is moved by
  // the continue, so just the blocks are compared.
  auto blocks = [](const json& cells) {
    std::string s;
    for (const json& row : cells) s += row.get<std::string>();
    std::replace(s.begin(), s.end(), 'A', '.');
    return s;
  };
  Run("ad ready on");
  Run("press FailedContinue");
  // A skipped ad must leave the game lost, and the offer can then be used again.
  Run("ad skip");
  EXPECT_EQ(Capture()["result"], "lost") << "a skipped ad gives nothing";
  Run("ad ready on");
  Run("press FailedContinue");
  Run("ad complete");
  Frames(2);
  const json after = Capture();
  EXPECT_EQ(after["result"], "playing");
  EXPECT_EQ(blocks(after["cells"]), blocks(atLoss["cells"]));
  EXPECT_EQ(after["steps"], atLoss["steps"]);
  const int row = after["animal"][0], col = after["animal"][1];
  EXPECT_TRUE(row >= 3 && row <= 5 && col >= 3 && col <= 5);
  // The continued board must still be playable to a win.
  Win();
}

TEST_F(CaptureSceneTest, TapsDuringAHopAndDoublePressesChangeNothing) {
  EnterCapture();
  Run("press StartGame");
  // Two taps within one hop: the second is not a turn.
  const Seen s = Seen::From(Capture());
  // Starting obstacles stay off row 8, so it offers open pots well away from the animal.
  std::vector<Cell> open;
  for (int c = 0; c < 9; ++c)
    if (s.Open({8, c})) open.push_back({8, c});
  ASSERT_GE(open.size(), 2u);
  Run("press cell:8," + std::to_string(open[0].col));
  // Pressed with no wait in between, so it arrives while the animal is still hopping.
  Run("press cell:8," + std::to_string(open[1].col));
  EXPECT_TRUE(Capture()["moving"]);
  Wait(0.5f);
  EXPECT_EQ(Capture()["steps"], 1);
  // The second pot must still be open, so the tap was dropped and not kept for later.
  EXPECT_EQ(Capture()["cells"][8].get<std::string>()[static_cast<size_t>(open[1].col)], '.');
  // The meadow beside the grid and the hint over it are no pots.
  const json cells = Capture()["cells"];
  // These presses use screen positions instead of cell names, to hit places where there is no pot.
  Run("press 20,1260");
  Run("press 360,210");
  Wait(0.5f);
  EXPECT_EQ(Capture()["steps"], 1);
  EXPECT_EQ(Capture()["cells"], cells);

  // A double press on collect pays once; an ad answered after leaving pays nothing more.
  Win();
  const json won = Capture()["coins"];
  const double coins = won["m"].get<double>() * std::pow(1000.0, won["u"].get<int>());
  const double before = Coins();
  // The doubling ad is skipped: its handlers stay, the player collects once instead.
  Run("ad ready on");
  Run("press BackRewardx2");
  Run("ad skip");
  Run("press BackToMain");
  // The second press comes before the scene has changed, when the button could pay again.
  Run("press BackToMain");
  Wait(0.8f);
  ASSERT_EQ(Scene(), "mainScene");
  // Raised by hand after the capture scene is gone, like an ad that answers late. A handler left
  // behind would pay the win again.
  AdsManagerScript::RewardedAdCompleted.Raise(AdNetworkId::Default, AdLocation::Default);
  Frames(2);
  EXPECT_NEAR(Coins(), before + coins, 1e-6 * coins);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("key_captureLevel"), 2);
  std::string error;
  // The driver is called directly so that the refusal and its text can be checked.
  app::ScriptDriver driver(App());
  EXPECT_FALSE(driver.Execute("press cell:4,4", error));
  EXPECT_EQ(error, "not visible cell:4,4");
}

TEST_F(CaptureSceneTest, HomeLeavesFromAnyScreenAndPaysOnlyAWin) {
  EnterCapture();
  const double before = Coins();
  Run("press CaptureHome");
  Wait(0.8f);
  ASSERT_EQ(Scene(), "mainScene") << "from the start view";
  Run("press ChallengeToggle");
  Run("press ChallengeMode3Btn");
  Wait(1.2f);
  Run("press StartGame");
  // One tap in the far corner puts the game in progress without ending it.
  Tap({8, 8});
  Run("press CaptureHome");
  Wait(0.8f);
  ASSERT_EQ(Scene(), "mainScene") << "in the middle of a game";
  EXPECT_DOUBLE_EQ(Coins(), before);
  // Leaving without a win keeps the saved level at 1 as well as the coins.
  EXPECT_EQ(CaptureSave::Level(), 1);
}

TEST_F(CaptureSceneTest, AKillOnTheWonScreenPaysTheWinOnceAtTheNextStart) {
  EnterCapture();
  Win();
  const json won = Capture()["coins"];
  const double coins = won["m"].get<double>() * std::pow(1000.0, won["u"].get<int>());
  // Read after the win but before it is collected, so the purse does not hold the reward yet.
  const double before = Coins();
  // Nothing was pressed on the won screen, so the payment shows that the win is saved as soon as
  // it happens.
  KillAndRestart();
  EXPECT_NEAR(Coins(), before + coins, 1e-6 * coins);
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("key_captureLevel"), 2);
  // The first start has already emptied the saved reward, so this one finds nothing to pay.
  KillAndRestart();
  EXPECT_NEAR(Coins(), before + coins, 1e-6 * coins) << "never twice";
}

}  // namespace
}  // namespace game::test
