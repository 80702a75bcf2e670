#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Color.h"
#include "game/state/BigNumber.h"

namespace engine {
class Node;
}

namespace game {

class RunnerTrail;

// One runner on the planet: pays its lap value once per lap time and counts itself on the
// planet in its first frame. Built from "Prefabs/Biologys/<animal name>" under the planet's
// `Sphere`; the sender fills level, profitSec, value, circleTime and isStart before its first frame.
class Role : public engine::Component {
 public:
  int level = 1;
  BigNumber value;      // coins per lap before multipliers = profitSec x circleTime
  BigNumber profitSec;  // base coins per second
  float circleTime = 5.8f;
  engine::Node* SpeedUpEffect = nullptr;
  std::string plus = "+";
  BigNumber incomeValue{0, 0};  // the last lap payment
  float curCircleTime = 5.8f;
  bool isStart = false;  // restored from the save: its profit is already in incomeSec
  float _elapsed = 0;

  // Radius of a reward area, as a fraction of its node's local x scale.
  static constexpr float kRewardAreaRadiusScale = 0.5f;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Starts the reward-point payment routine with this amount.
  void Reward(const BigNumber& amount);
  void InitRoleAnimation();
  void TrailColor();

  // What one lap pays now: value's mantissa x (buffIncome + MistBonus), value's unit.
  static BigNumber LapPayment(const BigNumber& value);
  // Trail colour of a level: blue, yellow, teal, green, magenta by level mod 5.
  static engine::Color TrailColorOf(int level);
  // The lap timer step: adds dt, returns true when a lap completed (remainder over 0.5 s is dropped).
  bool AdvanceLap(float dt);
  // A runner just entered a reward area (a node tagged "Reward").
  void OnEnterRewardArea(engine::Node* area);

 private:
  engine::Routine RewardRoutine(BigNumber amount);
  void PayLap();
  void CheckRewardAreas();
  // Hides the runner while it is behind the planet's horizon, where its icon would hang in the
  // air beside the rim instead of being hidden by the globe.
  void HideBehindHorizon();

  engine::Handle<RunnerTrail> trail_;
  engine::Handle<engine::Component> icon_;
  struct RewardArea {
    engine::Handle<engine::Node> node;
    glm::vec3 centre;  // in the runners' space
    float radius;
  };
  std::vector<RewardArea> rewardAreas_;
  engine::Node* insideArea_ = nullptr;
};

}  // namespace game
