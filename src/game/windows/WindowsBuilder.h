#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace game {

class CanvasManager;

// The windows the HUD's buttons and its pop-up queue open.
struct HudWindows {
  engine::Node* dial = nullptr;
  engine::Node* speed = nullptr;
  engine::Node* autoMerge = nullptr;
  engine::Node* bubble = nullptr;
  engine::Node* freeAnimal = nullptr;
  engine::Node* congratulation = nullptr;
};

// Builds them, hidden, on their own canvas above the HUD, and wires the HUD's fields.
HudWindows BuildHudWindows(engine::Scene& scene, CanvasManager& hud);

}  // namespace game
