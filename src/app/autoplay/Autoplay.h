#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/autoplay/PacingRun.h"
#include "app/autoplay/PlayView.h"

namespace app {

class App;
class ScriptDriver;

// A bot that plays the real game as a sensible active player would, through the same pointer
// commands as the script driver: it follows the tutorial, merges, keeps its best animals
// running, buys when that does not delay the next mist, buys the income upgrades that pay back soon, sells when the board is stuck, taps the
// gift, takes free boosts and rewards, clears mists and evolves, and answers ads by its policy.
// Where nothing can happen for a long while it leaves the game and comes back later (the
// game's own offline earnings); shorter waits run as frames of a tenth of a second.
class Autoplay {
 public:
  struct Options {
    double hours = 1;
    bool watchAds = false;
    std::filesystem::path reportDir;  // empty: no report
    uint32_t seed = 0;                // shown in the report
  };

  Autoplay(App& app, ScriptDriver& driver, Options options);
  // 0 when played (and the report written), 1 when the report cannot be written.
  int Run();
  const PacingRun& run() const { return run_; }

  // Frames of waiting: the longest step the window's loop allows too.
  static constexpr float kIdleFrame = 0.1f;
  // Waits longer than this are spent away from the game, when the game pays for the time away;
  // shorter ones in the game, where gift eggs and boxes keep coming.
  static constexpr double kLeaveAfter = 4 * 3600;
  static constexpr double kVideoSeconds = 30;

 private:
  double Now() const;
  bool Do(const std::string& line);
  void Idle(double seconds, const std::string& reason);
  void Observe(const PlayView& v);
  void Goal(const std::string& kind, int value, int era);
  bool Finished(const PlayView& v) const;

  void AnswerAd();
  bool AnswerWindow();
  bool PlayBoard(const PlayView& v);
  bool ClearMist(const PlayView& v);
  bool TakeBoosts(const PlayView& v);
  bool VisitShop(const PlayView& v);
  bool BuyUpgrade(const PlayView& v);
  void Wait(const PlayView& v);
  void LeaveAndReturn(double seconds);

  App& app_;
  ScriptDriver& driver_;
  Options options_;
  PacingRun run_;
  double start_ = 0;
  double lastGoal_ = 0;
  double nextSample_ = 0;
  double nextBoostTry_ = 0;
  double nextGlowTap_ = 0;
  double nextShopVisit_ = 0;
  double nextUpgradeTry_ = 0;
  double noLeaveUntil_ = 0;
  double challengeSince_ = -1;  // when the bot found itself in a mini-game
  int stuckWindow_ = 0;
  int shopBuys_ = 0;
  std::map<std::string, int> pressed_;  // window buttons pressed since no window was open
  PlayView last_;
  // Seconds spent on each reason since the last goal: the longest names the wait.
  std::map<std::string, double> waitingFor_;
};

}  // namespace app
