/*
 * Builds the capture grid's distance map and picks steps from it. InitMap guesses a value for each
 * open cell ring by ring, then makePatch lowers the guesses until they agree with their
 * neighbours; both passes take the minimum from getMinFormNeighbor. On a finished map that same
 * method gives the directions of the shortest ways out, while getMaxPathway serves a cell that is
 * closed in.
 */
#include "game/challenges/capture/Helper.h"

#include <algorithm>

namespace game::KV {

void Helper::InitMap(TileMap& map, const std::vector<Cell>& blocked) {
  for (auto& row : map) row.fill(kNull);
  // A blocked cell outside the grid is ignored, and a repeated one changes nothing.
  for (const Cell& c : blocked)
    if (HexGrid::Inside(c.row, c.col)) map[static_cast<size_t>(c.row)][static_cast<size_t>(c.col)] = kBlocked;
  // Rings from the rim inwards, then the centre: a first guess from the outside in.
  constexpr int last = HexGrid::kRows - 1;
  // k runs from 0 to 3. With nothing blocked, ring k gets the value k and the centre cell (4, 4)
  // gets 4.
  for (int k = 0; k < HexGrid::kRows / 2; ++k) {
    SetRowData(map, k, k, last - k);
    SetColData(map, k, k + 1, last - k);
    SetRowData(map, last - k, k + 1, last - k);
    SetColData(map, last - k, k + 1, last - k - 1);
  }
  Fill(map, HexGrid::kRows / 2, HexGrid::kCols / 2);
  // Relaxation until every inner open cell is 1 + its smallest neighbour.
  for (int r = 1; r < last; ++r)
    for (int c = 1; c < last; ++c) makePatch(map, r, c);
}

void Helper::SetRowData(TileMap& map, int row, int fromCol, int toCol) {
  for (int c = fromCol; c <= toCol; ++c) Fill(map, row, c);
}

void Helper::SetColData(TileMap& map, int col, int fromRow, int toRow) {
  for (int r = fromRow; r <= toRow; ++r) Fill(map, r, col);
}

// Writes only cells still at 333, so blocked cells keep 100. Neighbours not filled yet count as
// 333, so a guess may be too high but not too low.
void Helper::Fill(TileMap& map, int row, int col) {
  int& v = map[static_cast<size_t>(row)][static_cast<size_t>(col)];
  if (v != kNull) return;
  v = HexGrid::IsRim(row, col) ? 0 : 1 + getMinFormNeighbor(map, row, col).value;
}

void Helper::makePatch(TileMap& map, int row, int col) {
  // Rim cells are the exits and keep 0; blocked cells keep 100.
  if (HexGrid::IsRim(row, col)) return;
  int& cell = map[static_cast<size_t>(row)][static_cast<size_t>(col)];
  if (cell == kBlocked) return;
  const int v = 1 + getMinFormNeighbor(map, row, col).value;
  if (cell == v) return;
  cell = v;
  // A lower value here can lower the neighbours too, even those the sweep has passed. During
  // InitMap values only fall, so the recursion ends.
  for (int dir = 1; dir <= HexGrid::kDirections; ++dir)
    if (auto n = HexGrid::Neighbour(row, col, dir)) makePatch(map, n->row, n->col);
}

Helper::MinNeighbour Helper::getMinFormNeighbor(const TileMap& map, int row, int col) {
  MinNeighbour out;
  for (int dir = 1; dir <= HexGrid::kDirections; ++dir) {
    auto n = HexGrid::Neighbour(row, col, dir);
    if (!n) continue;
    const int v = map[static_cast<size_t>(n->row)][static_cast<size_t>(n->col)];
    // A lower value drops the directions collected so far, an equal one joins them: values 3, 2, 2
    // in directions 1 to 3 leave 2 with directions 2 and 3.
    if (v < out.value) {
      out.value = v;
      out.dirs.clear();
    }
    if (v == out.value) out.dirs.push_back(dir);
  }
  return out;
}

int Helper::getMaxPathway(const TileMap& map, int row, int col) {
  // Starting at -1 lets the first neighbour above 100 win even with a count of 0.
  int best = 0, bestCount = -1;
  for (int dir = 1; dir <= HexGrid::kDirections; ++dir) {
    auto n = HexGrid::Neighbour(row, col, dir);
    if (!n || map[static_cast<size_t>(n->row)][static_cast<size_t>(n->col)] <= kBlocked) continue;
    const int count = getAbleDir(map, n->row, n->col);
    if (count > bestCount) {
      best = dir;
      bestCount = count;
    }
  }
  return best;
}

int Helper::getAbleDir(const TileMap& map, int row, int col) {
  int n = 0;
  for (int dir = 1; dir <= HexGrid::kDirections; ++dir)
    if (auto c = HexGrid::Neighbour(row, col, dir))
      n += map[static_cast<size_t>(c->row)][static_cast<size_t>(c->col)] > kBlocked ? 1 : 0;
  return n;
}

}  // namespace game::KV
