#pragma once

namespace engine {
class Animator;
class Node;
class Scene;
}  // namespace engine

namespace game {

class BladeController;
class ChickenGameManager;

// The chicken game's HUD canvas: the touch area, the gameplay, menu, won, lost and guide panels,
// the warning box and the transition, wired into a UIManager, a LevelLoader and a ChallengeGuide.
// Button names are what the driver presses: "LevelLoader", "collect", "WatchAd", "ReloadLevel",
// "BackToMain", "npcBtn".
void BuildChickenHud(engine::Scene& scene, ChickenGameManager* game, BladeController* controller);

}  // namespace game
