#pragma once

namespace game::runner {

// An animal on the track, in track units: x across (-4.5 to 5), z the distance from home.
struct MOvement {
  float speed = 1.5f;
  int value = 0;
  bool isspecial = false;
  int num = 0;  // animal index: the animal of level num + 1
  float x = 0;
  float z = 0;
  bool caught = false;
  float offsetX = 0;  // where it rides beside the rider once caught
  int order = -1;     // its place among the catches

  // Walks towards home at one or two times its speed, chosen afresh each frame; a caught
  // animal rides with the rider instead.
  void Step(float dt);
};

}  // namespace game::runner
