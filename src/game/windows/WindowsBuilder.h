#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace game {

class MainHud;

// The windows the HUD's buttons and its pop-up queue open.
struct HudWindows {
  engine::Node* dial = nullptr;
  engine::Node* speed = nullptr;
  engine::Node* autoMerge = nullptr;
  engine::Node* bubble = nullptr;
  engine::Node* freeAnimal = nullptr;
  engine::Node* congratulation = nullptr;
};

// The builders of the catalogued windows (WindowCatalog.cpp).
engine::Node* BuildDialWindow(engine::Node* layer);
engine::Node* BuildSpeedWindow(engine::Node* layer);
engine::Node* BuildAutoMergeWindow(engine::Node* layer);
engine::Node* BuildBubbleWindow(engine::Node* layer);
engine::Node* BuildFreeAnimalWindow(engine::Node* layer);
engine::Node* BuildCongratulationWindow(engine::Node* layer);

// Builds them through the window registry, hidden, on their own canvas above the HUD, and wires the HUD's fields.
HudWindows BuildHudWindows(engine::Scene& scene, MainHud& hud);

}  // namespace game
