#pragma once
#include "engine/Component.h"
#include "game/challenges/runner/RunnerCourse.h"

namespace game::runner {

// The runner scene's keeper of the run: the course the rider, the spawner and the views share.
class Gamemanager : public engine::Component {
 public:
  // Null outside the runner scene.
  static Gamemanager* Instance();

  RunnerCourse course;
  int noAnimals = 3;
  int length = 140;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game::runner
