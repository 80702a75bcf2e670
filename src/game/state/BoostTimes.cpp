/*
 * Keeps loaded boost seconds within range by changing the caller's floats in place, with a log
 * line only for a value that changed, and falls back to 1 for an unusable base speed.
 */
#include "game/state/BoostTimes.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "game/state/ManagerUserInfo.h"

namespace game {

namespace {

void ClampField(float& field, float cap, const char* name) {
  // A NaN field differs from any number, so it passes the equality check below and gets replaced
  // by 0.
  const float clamped = BoostTimes::Clamp(field, cap);
  if (clamped == field) return;
  engine::Log(std::string("BoostTimes: saved ") + name + " out of range, starts at " + std::to_string(clamped));
  field = clamped;
}
}  // namespace

float BoostTimes::Clamp(float saved, float cap) {
  // NaN is tested first because std::min would hand it back.
  if (std::isnan(saved) || saved < 0) return 0;
  return std::min(saved, cap);
}

void BoostTimes::ClampLoaded(float& speedTime, float& autoMergeTime, float& incomeTime, float speedCap,
                             float autoMergeCap) {
  ClampField(speedTime, speedCap, "SpeedBuffTime");
  ClampField(autoMergeTime, autoMergeCap, "BuffAutoMergeTime");
  ClampField(incomeTime, kIncomeSanityLimit, "BuffIncomeTime");
}

float BoostTimes::BaseSpeed() {
  const float base = ManagerUserInfo::GetFloatDataByKey("SpeedBuffNum");
  return std::isfinite(base) && base > 0 ? base : 1.0f;
}

}  // namespace game
