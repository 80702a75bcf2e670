#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Stand-in for the phone's game services (sign-in and leaderboards). There is no online service
// on this machine: by default nobody is signed in and no leaderboard knows the player, so the
// game shows its saved rank or "unknown". Tests and the driver sign a user in and set what a
// leaderboard reports; answers arrive on the main thread after `answerDelay` seconds of Tick.
class GameServices {
 public:
  struct LocalUser {
    std::string name;
    std::string id;
    // The player's picture: a sprite name and its size; empty when the user has none.
    std::string picture;
    int pictureWidth = 0;
    int pictureHeight = 0;
  };
  struct Score {
    int rank = -1;  // -1: the board does not rank the player
    double value = 0;
    std::string userId;
  };
  using ScoreCallback = std::function<void(const std::string& leaderboard, const Score& score)>;

  static bool IsInitialised();
  // The signed-in user, or nullptr.
  static const LocalUser* Local();
  // Asks for the signed-in user's score on a leaderboard; nothing happens when nobody is signed in.
  static void LoadLocalUserScore(const std::string& leaderboard, ScoreCallback callback);
  // Delivers the answers whose time has come; the front end calls it once a frame.
  static void Tick(float dt);

  // Stand-in controls.
  static void SignIn(LocalUser user);
  static void SignOut();
  static void SetRank(const std::string& leaderboard, int rank);
  static inline float answerDelay = 0.5f;
  static size_t pending() { return pending_.size(); }
  static void Reset();

 private:
  struct Pending {
    std::string leaderboard;
    ScoreCallback callback;
    float wait;
  };
  static inline std::optional<LocalUser> user_;
  static inline std::map<std::string, int> ranks_;
  static inline std::vector<Pending> pending_;
};

}  // namespace platform
