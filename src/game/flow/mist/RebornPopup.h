#pragma once
#include <array>
#include <functional>
#include <string>

#include "game/windows/HudWindow.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The rebirth pop-up of a complete era: the overview of the eras, then the decision page that
// shows the next era's planet and starts the evolution.
class RebornPopup : public HudWindow {
 public:
  engine::Node* Overview = nullptr;
  engine::Node* Decision = nullptr;
  std::array<engine::Image*, 3> PointsInProgress{};
  std::array<engine::Image*, 3> ThreeEras{};
  std::array<engine::Text*, 3> EraNames{};
  engine::Image* LeftProgress = nullptr;
  engine::Image* RightProgress = nullptr;
  engine::Text* TextMistProgress = nullptr;
  std::array<std::string, 4> Planets = {"ui/planet1", "ui/planet2", "ui/planet3", "ui/planet4"};
  engine::Image* ImagePlanet = nullptr;
  engine::Text* TextDesc = nullptr;

  // Draws the three eras of the overview with the given share of the current one filled; set by
  // the mist screen that owns the popup (the eras' pictures are its).
  std::function<void(RebornPopup& popup, float currentFill)> showEras;

  void ShowOverview();
  void ShowDecision();
  void Evolve();
  // Which page shows: "overview", "decision", or empty while hidden.
  std::string Page() const;
};

}  // namespace game
