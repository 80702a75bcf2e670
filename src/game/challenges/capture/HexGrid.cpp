#include "game/challenges/capture/HexGrid.h"

namespace game {

std::optional<Cell> HexGrid::Neighbour(int row, int col, int dir) {
  // Row and column steps by direction, for odd rows and for even rows.
  static constexpr std::array<std::array<int, 2>, 6> kOdd = {{{0, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}}};
  static constexpr std::array<std::array<int, 2>, 6> kEven = {{{0, -1}, {-1, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, -1}}};
  if (dir < 1 || dir > kDirections) return std::nullopt;
  const auto& step = (row % 2 == 1 ? kOdd : kEven)[static_cast<size_t>(dir - 1)];
  const Cell c{row + step[0], col + step[1]};
  if (!Inside(c.row, c.col)) return std::nullopt;
  return c;
}

}  // namespace game
