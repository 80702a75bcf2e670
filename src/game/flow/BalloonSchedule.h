#pragma once
#include "engine/Routine.h"

namespace engine {
class Component;
class Node;
}

namespace game {

// The balloon's flights: one every balloonShowInterval seconds, from a random side.
class BalloonSchedule {
 public:
  // The flights run as routines of `host`; `balloon` is its balloon field, read at each flight.
  BalloonSchedule(engine::Component& host, engine::Node* const& balloon) : host_(host), balloon_(balloon) {}

  // The balloon period of a player level.
  static float IntervalForLevel(int lv);
  // Sets the period for the player's level and starts the flights.
  void Start();
  // Calls the balloon back.
  void Stop();

 private:
  engine::Routine Flights();
  engine::Component& host_;
  engine::Node* const& balloon_;
};

}  // namespace game
