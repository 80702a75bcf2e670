#pragma once
#include <array>
#include <vector>

#include "game/challenges/capture/HexGrid.h"

namespace game::KV {

// The distance map of the capture grid: 100 on a blocked cell, 0 on an open rim cell, and on
// every other open cell 1 + the smallest value among its neighbours. So an open cell from which
// the rim can be reached holds its number of steps to the nearest open rim cell, and a cell of a
// region closed off by blocked cells holds more than 100.
using TileMap = std::array<std::array<int, HexGrid::kCols>, HexGrid::kRows>;

class Helper {
 public:
  static constexpr int kBlocked = 100;
  static constexpr int kNull = 333;

  // The smallest value among a cell's neighbours (333 when none is lower) and the directions,
  // in direction order, of the neighbours holding it.
  struct MinNeighbour {
    int value = kNull;
    std::vector<int> dirs;
  };

  // Fills the map from the blocked cells.
  static void InitMap(TileMap& map, const std::vector<Cell>& blocked);
  static MinNeighbour getMinFormNeighbor(const TileMap& map, int row, int col);
  // Where an animal that cannot reach the rim goes: among the neighbours inside its region
  // (above 100), the one with the most such neighbours of its own; a tie keeps the lower
  // direction. 0 when it has nowhere to go.
  static int getMaxPathway(const TileMap& map, int row, int col);
  // How many neighbours hold more than 100.
  static int getAbleDir(const TileMap& map, int row, int col);

  // The filling steps of InitMap: one row or column of a ring, and the relaxation of a cell.
  static void SetRowData(TileMap& map, int row, int fromCol, int toCol);
  static void SetColData(TileMap& map, int col, int fromRow, int toRow);
  static void makePatch(TileMap& map, int row, int col);

 private:
  static void Fill(TileMap& map, int row, int col);
};

}  // namespace game::KV
