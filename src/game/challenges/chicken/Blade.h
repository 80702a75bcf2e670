#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/ui/Color.h"
#include "game/challenges/chicken/TowerLayout.h"

namespace engine {
class MeshRenderer;
class Node;
class ParticleSystem;
}  // namespace engine

namespace game {

class ChickenRun;
class LevelGenerator;

// The animal's cutting edge. Its contacts are computed from the tower's layout each physics step
// (there is no physics engine): the finish, ordinary blobs ("Cutable"), obstacles ("Uncutable").
// It reports them through its signals; the scene connects the controller first, then the game.
class Blade : public engine::Component {
 public:
  engine::ParticleSystem* hitEffect = nullptr;
  engine::ParticleSystem* bonusEffect = nullptr;
  engine::ParticleSystem* finishEffect = nullptr;  // moved one unit below the blade and played
  engine::MeshRenderer* bladeMesh = nullptr;
  engine::Color normalColor = engine::Color::Rgb(255, 255, 255);
  engine::Color RageColor = engine::Color::Rgb(255, 70, 30);
  float vel = 0;
  bool bonus = false;  // invulnerable: obstacles count as cuts
  // The blade's collider: no contacts before the game starts.
  bool colliderEnabled = false;
  const ChickenRun* run = nullptr;  // no contacts while it is not playing
  LevelGenerator* generator = nullptr;
  engine::Signal<> cut;       // once for every blob cut
  engine::Signal<> hit;       // an obstacle met without the bonus: the run is lost
  engine::Signal<> finished;  // the finish reached: the run is won

  // The contacts of one step in which the blade's centre went from height h0 at angle a0 to h1 at
  // a1 (degrees).
  void Sweep(float h0, float h1, float a0, float a1);
  void Update() override;

 private:
  void OnFinish();
  std::vector<TowerLayout::Contact> contacts_;
};

}  // namespace game
