#pragma once
#include <array>
#include <optional>

namespace game {

// A cell of the capture grid: row and column, both 0 to 8.
struct Cell {
  int row = 0;
  int col = 0;
  bool operator==(const Cell&) const = default;
};

// The 9 x 9 grid with odd rows shifted right by half a cell. Neighbours are numbered 1 to 6:
// left, up-left, up-right, right, down-right, down-left; every tie between them goes by this
// order.
struct HexGrid {
  static constexpr int kRows = 9;
  static constexpr int kCols = 9;
  static constexpr int kDirections = 6;

  static bool Inside(int row, int col) { return row >= 0 && row < kRows && col >= 0 && col < kCols; }
  static bool IsRim(int row, int col) { return row == 0 || row == kRows - 1 || col == 0 || col == kCols - 1; }
  // The neighbour in direction `dir` (1 to 6), or nothing outside the grid.
  static std::optional<Cell> Neighbour(int row, int col, int dir);
};

}  // namespace game
