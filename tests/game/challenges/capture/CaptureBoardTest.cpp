/*
 * Tests the rules of the capture game on its 9 by 9 hex grid, without a scene. A board begins with
 * StartGame, which draws obstacles at random, or with Lay, which places a given layout. Select
 * then plays one turn: it blocks a pot, moves the animal and settles the result. Restart continues
 * a lost game on the same board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/challenges/capture/CaptureBoard.h"
#include "game/challenges/capture/CaptureReward.h"

namespace game::test {
namespace {

using R = CaptureBoard::Result;

// Collects the blocked cells by asking IsOpen for all 81, so boards can be compared without
// relying on the obstacle list.
std::set<std::pair<int, int>> BlockedCells(const CaptureBoard& b) {
  std::set<std::pair<int, int>> out;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (!b.IsOpen({r, c})) out.insert({r, c});
  return out;
}

// A direction that leads off the grid yields no cell and so matches nothing.
bool Neighbours(Cell a, Cell b) {
  for (int d = 1; d <= 6; ++d)
    if (HexGrid::Neighbour(a.row, a.col, d) == b) return true;
  return false;
}

class CaptureBoardTest : public ::testing::Test {
 protected:
  // A fixed seed makes the random draws the same in each run.
  void SetUp() override { engine::Random::Seed(5); }
};

TEST_F(CaptureBoardTest, ObstacleCountsThinOutWithTheLevel) {
  // The pairs 19 and 20, and 69 and 70, stand on either side of a step in the range.
  struct Case {
    int level, lo, hi;
  };
  for (const Case& c : {Case{1, 30, 40}, Case{2, 29, 39}, Case{19, 21, 31}, Case{20, 15, 20}, Case{69, 15, 20},
                        Case{70, 8, 20}, Case{5000, 8, 20}})
    EXPECT_EQ(CaptureBoard::ObstacleRange(c.level), std::make_pair(c.lo, c.hi)) << "level " << c.level;
}

TEST_F(CaptureBoardTest, StartingObstaclesStayOffRowAndColumnEightAndCountOnce) {
  for (int level : {1, 19, 20, 70}) {
    const int hi = CaptureBoard::ObstacleRange(level).second;
    for (int seed = 0; seed < 40; ++seed) {
      engine::Random::Seed(static_cast<uint32_t>(seed));
      CaptureBoard b(level);
      b.StartGame();
      const auto& list = b.obstacleList();
      // The upper end of the range is exclusive, hence hi - 1. There is no check against the lower
      // end, because repeated draws can leave fewer obstacles than were drawn.
      EXPECT_LE(static_cast<int>(list.size()), hi - 1) << "level " << level;
      for (const Cell& c : list) EXPECT_TRUE(c.row < 8 && c.col < 8) << "level " << level << " seed " << seed;
      EXPECT_EQ(BlockedCells(b).size(), list.size()) << "a cell drawn twice is blocked once";
      const Cell a = b.animal();
      // The animal starts on an open pot in the middle three rows and columns.
      EXPECT_TRUE(a.row >= 3 && a.row <= 5 && a.col >= 3 && a.col <= 5 && b.IsOpen(a));
    }
  }
}

TEST_F(CaptureBoardTest, TheAnimalTakesTheLowerDirectionOnATie) {
  struct Case {
    const char* name;
    std::vector<Cell> blocked;
    Cell to;
  };
  // From (4,4) the neighbours to the left, up-left, up-right and right are all three steps from
  // the rim. Blocking them one after another shows the order in which ties are settled.
  const Case cases[] = {
      {"open board: left", {}, {4, 3}},
      {"left blocked: up-left", {{4, 3}}, {3, 3}},
      {"left and up-left blocked: up-right", {{4, 3}, {3, 3}}, {3, 4}},
      {"only the lower side: right", {{4, 3}, {3, 3}, {3, 4}}, {4, 5}},
  };
  for (const Case& c : cases) {
    CaptureBoard b(1);
    b.Lay(c.blocked, Cell{4, 4});
    const auto turn = b.Select({0, 8});  // a pot far from the animal
    EXPECT_TRUE(turn.moved) << c.name;
    EXPECT_EQ(b.animal(), c.to) << c.name;
  }
}

TEST_F(CaptureBoardTest, AClosedInAnimalKeepsMovingUntilAllSixNeighboursAreBlocked) {
  // The animal at (4,4) shut in with (4,5) and (4,6).
  const std::vector<Cell> wall = {{3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 3}, {4, 7}, {5, 3}, {5, 4}, {5, 5}, {5, 6}};
  const std::vector<Cell> region = {{4, 4}, {4, 5}, {4, 6}};
  CaptureBoard b(1);
  b.Lay(wall, Cell{4, 4});
  // Six taps outside the ring leave the region as it is, so the game must go on through all of
  // them.
  const Cell far[] = {{0, 0}, {0, 1}, {0, 2}, {8, 0}, {8, 1}, {8, 2}};
  for (const Cell& c : far) {
    const Cell before = b.animal();
    b.Select(c);
    EXPECT_EQ(b.result(), R::Playing);
    EXPECT_TRUE(Neighbours(before, b.animal())) << "one step at a time";
    EXPECT_NE(std::find(region.begin(), region.end(), b.animal()), region.end()) << "it stays inside";
  }
  // Blocking the rest of the region catches it; not a tap earlier.
  for (int guard = 0; guard < 4 && b.result() == R::Playing; ++guard) {
    for (const Cell& c : region)
      if (b.IsOpen(c) && !(c == b.animal())) {
        b.Select(c);
        break;
      }
  }
  ASSERT_EQ(b.result(), R::Won);
  for (int d = 1; d <= 6; ++d) {
    // The animal is inside the ring and away from the rim, so all six neighbours exist and can be
    // dereferenced.
    const auto n = HexGrid::Neighbour(b.animal().row, b.animal().col, d);
    EXPECT_FALSE(b.IsOpen(*n)) << "direction " << d << " still open at the win";
  }
}

TEST_F(CaptureBoardTest, OnlyATapOnAnOpenPotChangesTheBoard) {
  CaptureBoard b(1);
  EXPECT_FALSE(b.Select({0, 0}).counted) << "not started";
  b.Lay({{0, 0}}, Cell{4, 4});
  const auto cells = BlockedCells(b);
  // Taps on a blocked pot or on the animal cost a step but change nothing. A tap outside the grid,
  // here row 9, costs nothing either.
  const auto blocked = b.Select({0, 0});
  const auto onAnimal = b.Select({4, 4});
  const auto outside = b.Select({9, 2});
  EXPECT_TRUE(blocked.counted && !blocked.blocked && !blocked.moved);
  EXPECT_TRUE(onAnimal.counted && !onAnimal.blocked && !onAnimal.moved);
  EXPECT_FALSE(outside.counted);
  EXPECT_EQ(BlockedCells(b), cells);
  EXPECT_EQ(b.animal(), (Cell{4, 4}));
  EXPECT_EQ(b.costStep(), 2);

  // A hundred taps or more pay the least: s = 1.
  for (int i = 0; i < 98; ++i) b.Select({0, 0});
  EXPECT_EQ(b.costStep(), 100);
  EXPECT_TRUE(CaptureReward::Coins(b.costStep(), 3, 1).Equals(CaptureReward::Coins(250, 3, 1)));
  EXPECT_DOUBLE_EQ(CaptureReward::Coins(b.costStep(), 3, 1).number, 30);  // 3 x 10000 at units 0
}

TEST_F(CaptureBoardTest, AfterTheGameIsOverTapsAreIgnored) {
  CaptureBoard b(1);
  // (1,1) is one step from the rim, so the first turn ends the game.
  b.Lay({}, Cell{1, 1});
  b.Select({6, 6});  // it steps onto the rim
  ASSERT_EQ(b.result(), R::Lost);
  const auto cells = BlockedCells(b);
  const int steps = b.costStep();
  EXPECT_FALSE(b.Select({5, 5}).counted);
  EXPECT_EQ(BlockedCells(b), cells);
  EXPECT_EQ(b.costStep(), steps);
}

TEST_F(CaptureBoardTest, AContinueKeepsThePlayersBlocksAndTheTaps) {
  CaptureBoard b(1);
  b.StartGame();
  const std::vector<Cell> mine = {{7, 1}, {7, 2}, {1, 6}};
  // The random start may already have blocked one of these pots or put the animal there, so such a
  // cell is skipped.
  for (const Cell& c : mine)
    if (b.IsOpen(c) && !(c == b.animal())) b.Select(c);
  // Far taps until it escapes.
  for (int r = 0; r < 9 && b.result() == R::Playing; ++r)
    for (int c = 0; c < 9 && b.result() == R::Playing; ++c)
      if (b.IsOpen({r, c}) && !(Cell{r, c} == b.animal()) && (r == 8 || c == 8)) b.Select({r, c});
  ASSERT_EQ(b.result(), R::Lost);
  const auto atLoss = BlockedCells(b);
  const int steps = b.costStep();
  b.Restart();
  EXPECT_EQ(b.result(), R::Playing);
  // Restart draws no new obstacles. It puts the animal back in the centre and sets the result to
  // playing.
  EXPECT_EQ(BlockedCells(b), atLoss);
  for (const Cell& c : mine) EXPECT_FALSE(b.IsOpen(c));
  EXPECT_EQ(b.costStep(), steps);
  const Cell a = b.animal();
  EXPECT_TRUE(a.row >= 3 && a.row <= 5 && a.col >= 3 && a.col <= 5 && b.IsOpen(a));
  // The tap counts as a step whether or not this pot was blocked before.
  b.Select({8, 0});
  EXPECT_EQ(b.costStep(), steps + 1) << "the taps keep counting";
}

TEST_F(CaptureBoardTest, WithTheWholeCentreBlockedTheAnimalStartsOnTheNearestOpenPot) {
  std::vector<Cell> centre;
  for (int r = 3; r <= 5; ++r)
    for (int c = 3; c <= 5; ++c) centre.push_back({r, c});
  CaptureBoard b(1);
  // Without a given cell the board has to choose the start itself.
  b.Lay(centre, std::nullopt);
  const Cell a = b.animal();
  EXPECT_TRUE(b.IsOpen(a));
  EXPECT_FALSE(HexGrid::IsRim(a.row, a.col));
  // With all nine centre cells blocked, the start must lie in the ring just around them, in rows
  // and columns 2 to 6.
  EXPECT_TRUE(a.row >= 2 && a.row <= 6 && a.col >= 2 && a.col <= 6) << a.row << "," << a.col;
}

}  // namespace
}  // namespace game::test
