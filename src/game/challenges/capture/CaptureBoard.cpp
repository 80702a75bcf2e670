/*
 * Holds the rules of a board game in which the player blocks pots on a hexagonal grid to trap an
 * animal before it reaches the rim. StartGame or Restart chooses the blocked cells and Lay resets
 * the board with them; each Select then blocks one pot and lets the animal answer with a move that
 * depends on the mode. In Normal mode the obstacle list mirrors the blocked cells and feeds the
 * map used for path finding, so the map must be rebuilt after a block and before a move.
 */
#include "game/challenges/capture/CaptureBoard.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Random.h"

namespace game {

namespace {
// Steps between two cells of the shifted-row grid.
int HexDistance(Cell a, Cell b) {
  // Converts to cube coordinates, whose three parts sum to zero; the parity term undoes the shift
  // of the odd rows. Row 4, column 4 becomes (2, 4, -6) and row 3, column 3 becomes (2, 3, -5):
  // the differences add up to 2, which halves to one step.
  auto cube = [](Cell c) {
    const int x = c.col - (c.row - (c.row & 1)) / 2;
    return std::array<int, 3>{x, c.row, -x - c.row};
  };
  const auto p = cube(a), q = cube(b);
  return (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2])) / 2;
}
}  // namespace

// The generator is seeded by the level, so the sequence of obstacle counts repeats for a given
// level. The cells themselves come from the engine's random source.
CaptureBoard::CaptureBoard(int captureLevel, CaptureMode mode)
    : captureLevel_(captureLevel), mode_(mode), random_(static_cast<uint32_t>(captureLevel) * 123u) {
  open_.fill(true);
}

// The upper bound is exclusive. Level 19 gives h = 9 and the range 21 to 31, so 21 to 30 draws are
// made.
std::pair<int, int> CaptureBoard::ObstacleRange(int captureLevel) {
  if (captureLevel <= 19) {
    const int h = captureLevel / 2;
    return {30 - h, 40 - h};
  }
  if (captureLevel < 70) return {15, 20};
  return {8, 20};
}

void CaptureBoard::InitMap() {
  if (mode_ != CaptureMode::Normal) return;
  CreateObstacle();
  KV::Helper::InitMap(tileMap_, obstacleList_);
}

void CaptureBoard::CreateObstacle() {
  obstacleList_.clear();
  const auto [lo, hi] = ObstacleRange(captureLevel_);
  // This distribution includes both ends, hence hi - 1.
  const int n = std::uniform_int_distribution<int>(lo, hi - 1)(random_);
  for (int i = 0; i < n; ++i) {
    // Row 8 and column 8 never start blocked; a cell drawn twice counts once.
    const Cell c{engine::Random::Range(0, 8), engine::Random::Range(0, 8)};
    if (std::find(obstacleList_.begin(), obstacleList_.end(), c) == obstacleList_.end()) obstacleList_.push_back(c);
  }
}

void CaptureBoard::StartGame() {
  std::vector<Cell> blocked;
  if (mode_ == CaptureMode::Normal) {
    CreateObstacle();
    blocked = obstacleList_;
  } else if (mode_ == CaptureMode::Easy) {
    blocked = RandomCells();
  }
  Lay(blocked, std::nullopt);
}

void CaptureBoard::Restart() {
  // The list holds the starting obstacles and every pot the player blocked.
  const std::vector<Cell> blocked =
      mode_ == CaptureMode::Normal ? obstacleList_ : mode_ == CaptureMode::Easy ? RandomCells() : std::vector<Cell>{};
  // The list is passed as a copy, because Lay clears obstacleList_ before it reads the blocked
  // cells. Easy mode keeps no list, so its restart draws a new layout.
  Lay(blocked, std::nullopt);
}

// Blocks the cells before placing the animal, since PlaceAnimal needs to know which pots are open.
// Cells off the grid, repeats and the given animal's own cell are skipped. An animal given off the
// grid is placed as if none had been given.
void CaptureBoard::Lay(const std::vector<Cell>& blocked, std::optional<Cell> animal) {
  started_ = true;
  gameOver_ = false;
  result_ = Result::Playing;
  open_.fill(true);
  obstacleList_.clear();
  for (const Cell& c : blocked)
    if (HexGrid::Inside(c.row, c.col) && open_[Index(c)] && !(animal && c == *animal)) Block(c);
  if (animal && HexGrid::Inside(animal->row, animal->col)) animal_ = *animal;
  else PlaceAnimal();
  if (mode_ == CaptureMode::Normal) KV::Helper::InitMap(tileMap_, obstacleList_);
}

std::vector<Cell> CaptureBoard::RandomCells() {
  std::vector<Cell> cells;
  const size_t n = static_cast<size_t>(engine::Random::Range(10, 15));
  // Repeats are drawn again, so the result holds exactly n different cells, 10 to 14 of them; the
  // 64 candidates always leave enough.
  while (cells.size() < n) {
    const Cell c{engine::Random::Range(0, 8), engine::Random::Range(0, 8)};
    if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
  }
  return cells;
}

void CaptureBoard::PlaceAnimal() {
  bool centreOpen = false;
  for (int r = 3; r <= 5; ++r)
    for (int c = 3; c <= 5; ++c) centreOpen = centreOpen || open_[Index({r, c})];
  // The draw below repeats until it hits an open pot, so it would never end if the whole centre
  // were blocked.
  if (centreOpen) {
    Cell c;
    do c = {engine::Random::Range(3, 6), engine::Random::Range(3, 6)};
    while (!open_[Index(c)]);
    animal_ = c;
    return;
  }
  // Every centre pot is blocked: the open pot nearest the centre, an inner one when there is
  // one (the first in reading order among equals).
  const Cell centre{4, 4};
  int best = 1000;
  for (int r = 0; r < HexGrid::kRows; ++r)
    for (int c = 0; c < HexGrid::kCols; ++c) {
      if (!open_[Index({r, c})]) continue;
      // The extra 100 outweighs any distance on the board, so a rim pot is taken only when no
      // inner pot is open.
      const int d = HexDistance({r, c}, centre) + (HexGrid::IsRim(r, c) ? 100 : 0);
      if (d < best) {
        best = d;
        animal_ = {r, c};
      }
    }
}

void CaptureBoard::Block(Cell c) {
  open_[Index(c)] = false;
  if (mode_ == CaptureMode::Normal) obstacleList_.push_back(c);
}

// Handles one tap. Taps before the start, after the end or off the grid return an empty turn and
// cost nothing; any other tap raises the step count, even when it blocks nothing.
CaptureBoard::Turn CaptureBoard::Select(Cell cell) {
  Turn turn;
  if (!started_ || gameOver_ || !HexGrid::Inside(cell.row, cell.col)) return turn;
  ++costStep_;
  turn.counted = true;
  // A blocked pot and the animal's own pot cannot be blocked; the tap only counts.
  if (!open_[Index(cell)] || cell == animal_) return turn;
  Block(cell);
  turn.blocked = true;
  // Both ends begin at the animal's place, so a turn in which it cannot move reports the same cell
  // twice.
  turn.from = turn.to = animal_;
  if (mode_ == CaptureMode::Normal) MoveNormal(turn);
  else if (mode_ == CaptureMode::Easy) MoveEasy(turn);
  return turn;
}

// The animal takes the helper's best neighbour. When even that value marks it as blocked,
// getMaxPathway supplies a direction instead, and a direction of 0 means there is no step left and
// the player has won.
void CaptureBoard::MoveNormal(Turn& turn) {
  KV::Helper::InitMap(tileMap_, obstacleList_);
  const KV::Helper::MinNeighbour m = KV::Helper::getMinFormNeighbor(tileMap_, animal_.row, animal_.col);
  int dir = 0;
  if (m.value >= KV::Helper::kBlocked) dir = KV::Helper::getMaxPathway(tileMap_, animal_.row, animal_.col);
  else if (!m.dirs.empty()) dir = m.dirs.front();
  if (dir == 0) return Finish(Result::Won);
  // The direction must lead to a cell on the grid, as the optional result is dereferenced
  // directly.
  animal_ = *HexGrid::Neighbour(animal_.row, animal_.col, dir);
  turn.to = animal_;
  turn.moved = true;
  if (HexGrid::IsRim(animal_.row, animal_.col)) Finish(Result::Lost);
}

// The animal steps to a random open neighbour without looking for the rim, so the player wins only
// when all its neighbours are blocked.
void CaptureBoard::MoveEasy(Turn& turn) {
  std::vector<Cell> open;
  for (int dir = 1; dir <= HexGrid::kDirections; ++dir)
    if (auto n = HexGrid::Neighbour(animal_.row, animal_.col, dir); n && open_[Index(*n)]) open.push_back(*n);
  if (open.empty()) return Finish(Result::Won);
  animal_ = open[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
  turn.to = animal_;
  turn.moved = true;
  if (HexGrid::IsRim(animal_.row, animal_.col)) Finish(Result::Lost);
}

// After this Select ignores taps until Lay sets up the board again.
void CaptureBoard::Finish(Result r) {
  gameOver_ = true;
  result_ = r;
}

}  // namespace game
