#pragma once

namespace engine {
class Camera;
class Node;
}

namespace game {

class MainGame;

// The reward bubbles on the planet: a random row of the bubble table picks when they show and
// what they pay; claimed, their effects fly to the coin counter.
class PlanetBubbles {
 public:
  // `camera` is the controller's main camera field, read when the bubbles move.
  PlanetBubbles(MainGame& game, engine::Camera* const& camera) : game_(game), camera_(camera) {}

  bool _showBubbles = false;
  float _bubbleElapsed = 0;
  // The HUD parts the bubbles fly to and wait for.
  engine::Node* coinCounter = nullptr;
  engine::Node* bubbleView = nullptr;

  // Clears the bubbles and schedules the next ones.
  void Produce(bool claimed);
  void Clear(bool claimed);
  // One frame: shows the bubbles whose time came, unless their window is open.
  void Tick(float dt);
  float TotalFactor() const;

 private:
  MainGame& game_;
  engine::Camera* const& camera_;
};

}  // namespace game
