#pragma once
#include <optional>
#include <vector>

#include "game/challenges/runner/MOvement.h"
#include "game/challenges/runner/RunnerSave.h"

namespace game::runner {

// The run as geometry, with no scene: the rider along the track and the animals walking on it.
// The rider rushes out to the distance, turns, and on the way back lassoes the animals its rope
// sweeps over, up to the cap, until it is home at z = 0. Catches are found by sweeping the
// lasso's reach over the stretch the rider covered in the frame, so that no speed skips one.
class RunnerCourse {
 public:
  enum class Phase { Start, Out, Back, Home };

  static constexpr float kMinX = -4.5f;
  static constexpr float kMaxX = 5.0f;
  static constexpr float kSteerLimit = 15.0f;
  // Half the lasso loop across the track, and its reach along it.
  static constexpr float kReachX = 1.6f;
  static constexpr float kReachZ = 1.2f;
  static constexpr float kTurnSpeed = 1.0f;
  static constexpr float kBackSpeed = 18.0f;
  static constexpr float kTurnSeconds = 1.0f;

  float sensitivity = 0.3f;
  int distance = 140;    // distanctotravel
  int cap = 3;           // total_animals
  float outSpeed = 40;   // rushing out
  float fullSpeed = 24;  // home once the cap is reached
  std::vector<MOvement> animals;

  Phase phase = Phase::Start;
  float x = 0;
  float z = 0;
  float velocity = 0;  // along z; negative is homewards
  int caught = 0;      // animalscaptured
  double caughtTotal = 0;

  // Lays `count` animals: each of a random index below `topAnimal`, at a random x, and a z
  // within its row's range (the top animal's reaches to `length`); two in ten are special and
  // worth double.
  void Spawn(int count, const std::vector<RunnerSave::AnimalRow>& rows, int topAnimal, int length);
  // The run begins (the rider's animation and the wait before the throw).
  void Begin();
  // The throw: the rider rushes out, when it is short of the distance.
  void Throw();

  // One frame. `steer` is the pointer's movement across since the last frame while it is held.
  // Returns the indices of the animals caught in this frame, in the order they were reached.
  const std::vector<int>& Step(float dt, std::optional<float> steer);
  // The animals walk (the spawner's frame).
  void StepHerd(float dt);

  bool full() const { return caught >= cap; }

 private:
  void Catch(float fromZ, float toZ);
  float turnTimer_ = -1;
  std::vector<int> caughtNow_;
};

}  // namespace game::runner
