#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/Signal.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

// One pot of the capture grid, or the animal standing on one. A tap on either raises `tapped`;
// the scene connects the game to it.
class Item : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Signal<Item*> tapped;
  int mCate = 0;  // 1 blocked pot, 2 the animal, anything else an open pot
  int rowIndex = 0;
  int columnIndex = 0;
  bool movable = true;  // an open pot that a tap can block
  engine::Image* pot = nullptr;       // the pot's rim, greyed when blocked
  engine::Color openColor;            // the rim's colour while open
  engine::Image* obstacle = nullptr;  // the stone or log shown on a blocked pot
  engine::Node* highlight = nullptr;  // the ring lit when the pot is tapped
  // The looks a blocked pot draws from, one chosen at random.
  std::vector<std::string> obstacleObj = {"ui/rock", "ui/wood"};

  // Canvas units of the grid layer: odd rows sit half a pot to the right.
  static constexpr float kPitch = 72;
  static constexpr float kRowPitch = 66;
  static glm::vec2 CellPosition(int row, int col);
  static std::string NodeName(int row, int col);

  void SetCell(int row, int col);
  // Shows the pot blocked or open; a newly blocked pot gets a random look and a short buzz.
  void SetBlocked(bool blocked);
  void Flash();

  void OnPointerClick(const engine::PointerEventData& e) override;
};

}  // namespace game
