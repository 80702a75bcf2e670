/*
 * Checks the distance map that Helper fills for a 9 by 9 board of shifted hex rows, and the
 * directions chosen from it. Boards are drawn as text, turned into cell lists by Blocked, built
 * into a map by MapOf and read through At. ExpectFixedPoint tests a finished map against its own
 * neighbour rule, so walled and random boards need no second path finder. The remaining tests pin
 * neighbour numbering, exact distances, closed regions and how ties are settled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/challenges/capture/Helper.h"

namespace game::test {
namespace {

using KV::Helper;
using KV::TileMap;

// A board drawn as 9 rows of 9 characters, '#' blocked.
std::vector<Cell> Blocked(const std::vector<std::string>& rows) {
  // Indexing is unchecked, so a drawing must hold nine rows of at least nine characters.
  std::vector<Cell> out;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#') out.push_back({r, c});
  return out;
}

TileMap MapOf(const std::vector<Cell>& blocked) {
  TileMap m{};
  Helper::InitMap(m, blocked);
  return m;
}

int At(const TileMap& m, int r, int c) { return m[static_cast<size_t>(r)][static_cast<size_t>(c)]; }

// What the map means, checked on its own: blocked 100, open rim 0, any other open cell 1 + its
// smallest neighbour.
void ExpectFixedPoint(const TileMap& m, const std::vector<Cell>& blocked) {
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      // Blocked is tested before the rim, so a blocked rim cell must read 100 and not 0.
      const bool isBlocked = std::find(blocked.begin(), blocked.end(), Cell{r, c}) != blocked.end();
      if (isBlocked) {
        EXPECT_EQ(At(m, r, c), 100) << r << "," << c;
      } else if (HexGrid::IsRim(r, c)) {
        EXPECT_EQ(At(m, r, c), 0) << r << "," << c;
      } else {
        // Blocked neighbours take part with their 100, which is why a closed-in cell comes to 101
        // and still satisfies the rule.
        EXPECT_EQ(At(m, r, c), 1 + Helper::getMinFormNeighbor(m, r, c).value) << r << "," << c;
      }
    }
}

TEST(HexGridTest, NeighboursFollowTheShiftedRows) {
  // Direction 1..6 from an odd and an even row, and the grid's edge.
  EXPECT_EQ(HexGrid::Neighbour(3, 4, 2), (Cell{2, 4}));
  EXPECT_EQ(HexGrid::Neighbour(3, 4, 3), (Cell{2, 5}));
  EXPECT_EQ(HexGrid::Neighbour(3, 4, 5), (Cell{4, 5}));
  EXPECT_EQ(HexGrid::Neighbour(4, 4, 2), (Cell{3, 3}));
  EXPECT_EQ(HexGrid::Neighbour(4, 4, 3), (Cell{3, 4}));
  EXPECT_EQ(HexGrid::Neighbour(4, 4, 6), (Cell{5, 3}));
  EXPECT_EQ(HexGrid::Neighbour(4, 4, 1), (Cell{4, 3}));
  // Both upward directions leave the grid from row 0; the result is nullopt, not a clamped cell.
  EXPECT_EQ(HexGrid::Neighbour(0, 0, 2), std::nullopt);
  EXPECT_EQ(HexGrid::Neighbour(8, 8, 4), std::nullopt);
  EXPECT_EQ(HexGrid::Neighbour(1, 8, 3), std::nullopt) << "odd rows lean right";
}

TEST(DistanceMapTest, AnOpenBoardCountsStepsToTheRim) {
  const TileMap m = MapOf({});
  // A step changes row and column by at most one each, so the nearest edge decides: (2,5) gives
  // min(2, 5, 6, 3) = 2.
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) EXPECT_EQ(At(m, r, c), std::min({r, c, 8 - r, 8 - c})) << r << "," << c;
}

TEST(DistanceMapTest, AWallMakesTheWayRoundLonger) {
  // The left half of row 3 and row 5 is walled; row 4's open end is the only near exit.
  const std::vector<std::string> board = {
      ".........", ".........", ".........", "#####....", "#.......#", "#####....", ".........", ".........", "........."};
  const TileMap m = MapOf(Blocked(board));
  ExpectFixedPoint(m, Blocked(board));
  EXPECT_EQ(At(m, 4, 0), 100);
  // (4,1) can only get out along row 4 and round the wall's end.
  EXPECT_EQ(At(m, 4, 4), 5);
  // (3,5) is 3 from the rim, so (4,5) is 4 and (4,4) is 5; three more steps left along the
  // corridor make 8.
  EXPECT_EQ(At(m, 4, 1), 8);
}

TEST(DistanceMapTest, AClosedRegionHoldsMoreThanAHundred) {
  // A ring of blocked pots round (4,4): its six neighbours.
  const std::vector<std::string> board = {
      ".........", ".........", ".........", "...##....", "...#.#...", "...##....", ".........", ".........", "........."};
  const TileMap m = MapOf(Blocked(board));
  ExpectFixedPoint(m, Blocked(board));
  // A real way out crosses fewer than 81 cells, so a value above 100 can only mean that the rim is
  // out of reach.
  EXPECT_EQ(At(m, 4, 4), 101);
  EXPECT_EQ(Helper::getMinFormNeighbor(m, 4, 4).value, 100);
  EXPECT_EQ(Helper::getMaxPathway(m, 4, 4), 0) << "nowhere to go: caught";
}

TEST(DistanceMapTest, RandomBoardsReachTheFixedPoint) {
  // The fixed seed repeats the same 200 boards on each run, so a failing round can be replayed.
  std::mt19937 rng(11);
  for (int round = 0; round < 200; ++round) {
    std::vector<Cell> blocked;
    const int n = static_cast<int>(rng() % 60);
    // The same cell may be drawn twice, so InitMap also has to cope with duplicates in the list.
    for (int i = 0; i < n; ++i) blocked.push_back({static_cast<int>(rng() % 9), static_cast<int>(rng() % 9)});
    SCOPED_TRACE(round);
    ExpectFixedPoint(MapOf(blocked), blocked);
    // Stops at the first bad board, as EXPECT alone would carry on through the rest.
    if (HasFailure()) return;
  }
}

TEST(DistanceMapTest, TiesGoToTheLowerDirection) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    std::vector<int> dirs;  // the directions holding the smallest value, in order
  };
  const Case cases[] = {
      {"all six equal", {".........", ".........", ".........", ".........", ".........", ".........",
                         ".........", ".........", "........."}, {1, 2, 3, 4, 5, 6}},
      {"left blocked", {".........", ".........", ".........", ".........", "...#.....", ".........",
                        ".........", ".........", "........."}, {2, 3, 4, 5, 6}},
      {"only the lower side near", {".........", ".........", ".........", "...##....", "...#.....", ".........",
                                    ".........", ".........", "........."}, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    const TileMap m = MapOf(Blocked(c.board));
    EXPECT_EQ(Helper::getMinFormNeighbor(m, 4, 4).dirs, c.dirs) << c.name;
  }
}

TEST(DistanceMapTest, ATrappedAnimalHeadsForTheRoomiestNeighbour) {
  // Closed region: (4,4) and the pots right of it, (4,5) and (4,6) with room around (4,6).
  const std::vector<std::string> board = {
      ".........", ".........", ".........", "...####..", "...#...#.", "...####..", ".........", ".........", "........."};
  const TileMap m = MapOf(Blocked(board));
  // The three open cells each touch a blocked pot and so share the value 101; distance cannot
  // choose between them, and the count of open neighbours has to.
  EXPECT_GT(At(m, 4, 4), 100);
  EXPECT_EQ(Helper::getAbleDir(m, 4, 4), 1);
  EXPECT_EQ(Helper::getAbleDir(m, 4, 5), 2);
  EXPECT_EQ(Helper::getMaxPathway(m, 4, 4), 4) << "right, the only way inside";
  EXPECT_EQ(Helper::getMaxPathway(m, 4, 6), 1) << "left has two open neighbours";
  EXPECT_EQ(Helper::getMaxPathway(m, 4, 5), 1) << "left and right are as roomy: the lower direction";
}

}  // namespace
}  // namespace game::test
