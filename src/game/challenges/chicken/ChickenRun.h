#pragma once

namespace game {

// What the animal and its blade ask of the run they play in. The game answers; they report back
// through their signals, so neither reaches up to the game.
class ChickenRun {
 public:
  virtual bool Playing() const = 0;
  virtual bool Ended() const = 0;
  virtual bool won() const = 0;

 protected:
  ~ChickenRun() = default;
};

}  // namespace game
