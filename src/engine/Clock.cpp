/*
 * Serves time from either the system clock plus a shift or a manual value; Advance moves whichever
 * is in use.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
bool manual = false;
double manualNow = 0;
double driftWhenSystem = 0;  // Advance on the system clock shifts it.
}  // namespace

double Clock::Now() {
  if (manual) return manualNow;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count() + driftWhenSystem;
}

void Clock::SetManual(double seconds) {
  manual = true;
  manualNow = seconds;
}

void Clock::Advance(double seconds) {
  if (manual)
    manualNow += seconds;
  else
    driftWhenSystem += seconds;
}

void Clock::UseSystem() {
  manual = false;
  // Forget earlier shifts, so that Now agrees with the system clock again.
  driftWhenSystem = 0;
}

bool Clock::IsManual() { return manual; }

int64_t Clock::LocalOffset(int64_t utcSeconds) {
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  // Seconds east of UTC with daylight saving at that moment included: 7200 for UTC+2.
  return local.tm_gmtoff;
}

}  // namespace engine
