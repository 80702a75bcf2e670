#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class MainHud;

// The glowing free-animal gift: it fills with play time and with taps (one counted tap per
// kTapGate seconds), and drops a gift box when full.
class AnimalGlow {
 public:
  explicit AnimalGlow(MainHud& hud) : hud_(hud) {}

  bool _getAnimalReady = true;
  float _btnClickGain = 1;
  float _btnCountdown = 6;
  float _btnElapsed = 0;
  // Seconds between two counted taps on the glow.
  static constexpr float kTapGate = 0.3f;

  // One frame of play time.
  void Tick(float dt);
  void Tap();
  void Reset();
  void Resume() { _getAnimalReady = true; }
  static void ShowProgress(float progress);

 private:
  engine::Routine ReadyAgain();
  void GateTaps();

  MainHud& hud_;
  engine::RoutineId readyRoutine_ = 0;
};

}  // namespace game
