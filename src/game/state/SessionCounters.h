#pragma once
#include <cstdint>

namespace game {

// What this run of the game counts and remembers beside the progress: played and away time, the
// free-animal and balloon timers, the interstitials shown, the mini-game's result, the rank, and
// the language chosen.
struct SessionCounters {
  float freeTime = 0;  // seconds since the free-animal offer was used
  float curOnLineTime = 0;
  int64_t offLineTimeSec = 0;
  int offLineMultiple = 0;
  float balloonShowInterval = 1800;
  int rank = 999;
  bool isChallengeWin = false;
  int ChallengeRewardRatio = 1;
  int showInterstitialNum = 0;
  int DefaultLanguage = 0;
  bool IsSetLanguage = false;

  static SessionCounters& Get() {
    static SessionCounters counters;
    return counters;
  }
  // Back to the values before loading, as in a fresh process.
  void Reset() { *this = SessionCounters{}; }
};

}  // namespace game
