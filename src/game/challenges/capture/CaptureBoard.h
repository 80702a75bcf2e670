#pragma once
#include <array>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "game/challenges/capture/Helper.h"
#include "game/challenges/capture/HexGrid.h"

namespace game {

// Easy: the animal wanders at random; Normal: it runs for the rim; Hard has no animal rule.
enum class CaptureMode { Easy = 0, Normal = 1, Hard = 2 };

// The rules of one capture board, with no scene: the blocked pots, the animal, the turns.
class CaptureBoard {
 public:
  enum class Result { Start, Playing, Won, Lost };
  // What a tap did: nothing (not playing), counted only (a blocked pot or the animal), or a
  // blocked pot and the animal's answer.
  struct Turn {
    bool counted = false;
    bool blocked = false;
    Cell from, to;
    bool moved = false;
  };

  explicit CaptureBoard(int captureLevel, CaptureMode mode = CaptureMode::Normal);

  // The obstacle count's range [min, max) at a capture level.
  static std::pair<int, int> ObstacleRange(int captureLevel);

  // The preview at scene start: a first draw of obstacles for the distance map.
  void InitMap();
  void StartGame();
  // Starts on a board laid out as given: these blocked cells, and the animal on its cell or,
  // without one, on an open cell near the centre.
  void Lay(const std::vector<Cell>& blocked, std::optional<Cell> animal);
  Turn Select(Cell cell);
  // After a continue: the board as it was at the loss (Normal) or new obstacles (Easy), the
  // animal back near the centre; the taps keep counting.
  void Restart();

  bool IsOpen(Cell c) const { return open_[Index(c)]; }
  const std::vector<Cell>& obstacleList() const { return obstacleList_; }
  Cell animal() const { return animal_; }
  Result result() const { return result_; }
  bool started() const { return started_; }
  int costStep() const { return costStep_; }

 private:
  static size_t Index(Cell c) { return static_cast<size_t>(c.row * HexGrid::kCols + c.col); }
  void CreateObstacle();
  // 10 to 14 distinct cells in rows and columns 0 to 7 (Easy mode's obstacles).
  static std::vector<Cell> RandomCells();
  void PlaceAnimal();
  void Block(Cell c);
  void MoveNormal(Turn& turn);
  void MoveEasy(Turn& turn);
  void Finish(Result r);

  int captureLevel_;
  CaptureMode mode_;
  std::mt19937 random_;  // the obstacle counts, seeded by the level
  std::array<bool, HexGrid::kRows * HexGrid::kCols> open_{};
  std::vector<Cell> obstacleList_;
  KV::TileMap tileMap_{};
  Cell animal_{4, 4};
  Result result_ = Result::Start;
  bool started_ = false;
  bool gameOver_ = false;
  int costStep_ = 0;
};

}  // namespace game
