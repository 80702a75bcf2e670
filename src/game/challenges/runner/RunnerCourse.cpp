/*
 * Runs the ride on plain numbers: Spawn lays the herd, Begin and Throw start the rush out, and
 * Step moves the rider, changes the phase at either end and gives Catch the stretch just covered.
 * Catch marks the animals themselves, so StepHerd passes over them from then on.
 */
#include "game/challenges/runner/RunnerCourse.h"

#include <algorithm>

#include "engine/Random.h"

namespace game::runner {

void RunnerCourse::Spawn(int count, const std::vector<RunnerSave::AnimalRow>& rows, int topAnimal, int length) {
  animals.clear();
  animals.reserve(static_cast<size_t>(std::max(0, count)));
  const int top = std::max(1, topAnimal);
  for (int i = 0; i < count && !rows.empty(); ++i) {
    MOvement m;
    // The table may hold fewer rows than the top animal: with a top of 50 and 30 rows, draws 30 to
    // 49 all land on row 29.
    m.num = std::min(engine::Random::Range(0, top), static_cast<int>(rows.size()) - 1);
    const RunnerSave::AnimalRow& row = rows[static_cast<size_t>(m.num)];
    m.x = engine::Random::Range(kMinX, kMaxX - 0.001f);
    const float far = static_cast<float>(m.num == top - 1 ? std::max(length, row.min) : row.max);
    m.z = engine::Random::Range(static_cast<float>(row.min), far);
    m.isspecial = engine::Random::Range(0, 10) < 2;
    m.value = m.isspecial ? 2 * row.value : row.value;
    animals.push_back(m);
  }
}

void RunnerCourse::Begin() {
  phase = Phase::Out;
  velocity = 0;
}

void RunnerCourse::Throw() {
  if (phase == Phase::Out && z < static_cast<float>(distance)) velocity = outSpeed;
}

const std::vector<int>& RunnerCourse::Step(float dt, std::optional<float> steer) {
  caughtNow_.clear();
  if (phase == Phase::Start || phase == Phase::Home) return caughtNow_;
  if (steer) {
    const float aim = std::clamp(-*steer, -kSteerLimit, kSteerLimit);
    // The share is held to 1 so that a long frame cannot overshoot the aim; at 0.3 and 0.02 s it
    // is 0.6% of the gap.
    x += (aim - x) * std::clamp(sensitivity * dt, 0.0f, 1.0f);
  }
  x = std::clamp(x, kMinX, kMaxX);
  const float before = z;
  z += velocity * dt;
  if (phase == Phase::Out && z > static_cast<float>(distance)) {
    phase = Phase::Back;
    velocity = -kTurnSpeed;
    turnTimer_ = kTurnSeconds;
  } else if (phase == Phase::Back) {
    // Fires once, a second after the turn; a full rope keeps the speed Catch gave it.
    if (turnTimer_ > 0 && (turnTimer_ -= dt) <= 0 && !full()) velocity = -kBackSpeed;
    Catch(before, z);
    if (z <= 0) {
      z = 0;
      velocity = 0;
      phase = Phase::Home;
    }
  }
  return caughtNow_;
}

void RunnerCourse::Catch(float fromZ, float toZ) {
  if (full()) return;
  // A frame from z = 50 to 49.7 sweeps 48.5 to 51.2.
  const float lo = std::min(fromZ, toZ) - kReachZ, hi = std::max(fromZ, toZ) + kReachZ;
  const size_t first = caughtNow_.size();
  for (size_t i = 0; i < animals.size(); ++i) {
    const MOvement& m = animals[i];
    if (!m.caught && m.z >= lo && m.z <= hi && std::abs(m.x - x) <= kReachX) caughtNow_.push_back(static_cast<int>(i));
  }
  // The rider meets the farther ones first.
  std::sort(caughtNow_.begin() + static_cast<long>(first), caughtNow_.end(),
            [&](int a, int b) { return animals[static_cast<size_t>(a)].z > animals[static_cast<size_t>(b)].z; });
  // Never negative, as a full rope has returned above; cutting after the sort drops the
  // nearer-home animals.
  const size_t room = static_cast<size_t>(cap - caught);
  if (caughtNow_.size() > room) caughtNow_.resize(room);
  for (int i : caughtNow_) {
    MOvement& m = animals[static_cast<size_t>(i)];
    m.caught = true;
    m.order = caught++;
    m.offsetX = engine::Random::Range(-0.5f, 0.5f);
    caughtTotal += m.value;
  }
  if (full()) {
    velocity = -fullSpeed;
    // Stops a turn still being timed from putting the slower return speed back.
    turnTimer_ = -1;
  }
}

void RunnerCourse::StepHerd(float dt) {
  for (MOvement& m : animals) m.Step(dt);
}

}  // namespace game::runner
