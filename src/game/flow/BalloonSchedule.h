#pragma once
#include "engine/Routine.h"

namespace game {

class CarGameManager;

// The balloon's flights: one every balloonShowInterval seconds, from a random side.
class BalloonSchedule {
 public:
  explicit BalloonSchedule(CarGameManager& game) : game_(game) {}

  // The balloon period of a player level.
  static float IntervalForLevel(int lv);
  // Sets the period for the player's level and starts the flights.
  void Start();
  // Calls the balloon back.
  void Stop();

 private:
  engine::Routine Flights();
  CarGameManager& game_;
};

}  // namespace game
