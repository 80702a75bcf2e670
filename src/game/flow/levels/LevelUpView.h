#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/RewardedAdListener.h"
#include "game/flow/AppInterfaceHelper.h"
#include "game/state/DialogConfig.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct LevelConfig;

// The level-up window: the level reached, the markers of its ten-level track, the rewards
// (coins, diamonds, a block up to level 10, a runner slot below level 10) and how they are
// claimed: at once, after the level's waiting time, or at once for a rewarded ad. The component
// sits on an always-active holder; `window` is the panel that opens and closes.
class LevelUpView : public AppInterfaceHelper {
 public:
  // Null while no main scene lives.
  static LevelUpView* Instance();

  engine::Node* window = nullptr;
  engine::Text* lvText = nullptr;
  engine::Text* TextTitle = nullptr;
  engine::Node* reawrdBlock = nullptr;
  engine::Node* reawrdPath = nullptr;
  engine::Text* TextGold = nullptr;
  engine::Text* TextDiamond = nullptr;
  engine::Text* TextCountdown = nullptr;
  engine::Node* BtnAd = nullptr;
  engine::Node* BtnClaim = nullptr;
  engine::Node* BtnClose = nullptr;
  std::vector<engine::Text*> lvReward;  // the five markers of the track
  engine::Image* progress = nullptr;
  engine::Text* des11 = nullptr;
  // The guide's greeting, shown for a while on opening: its box, the speaker's name and the line.
  engine::Node* dialogBox = nullptr;
  engine::Text* dialogName = nullptr;
  engine::Text* dialogText = nullptr;
  std::vector<DialogConfig> DialogConfigs;
  std::string SpriteDaily = "ui/daily";
  std::string SpriteTimekeeper = "ui/timekeeper";
  int level = 1;
  bool isShowCon = false;

  // Marker offsets within a decade.
  static constexpr std::array<int, 5> rlv = {1, 3, 5, 8, 10};
  static inline const std::string _recentLevelRewardKey = "recent_level_reward";
  static inline const std::string LevelTitlePrefix = "level_title";
  static inline const std::string _levelRewardClaimTime = "level_reward_claim_time";
  static inline const std::string _levelRewardClaimedKey = "level_reward_claimed";

  // The highest level whose reward is claimed.
  static int RecentRewardClaimedLevel();
  // The last level whose reward can be due: the player level, within the level table.
  static int LastRewardLevel();
  static void SetRecentRewardClaimedLevel(int lv);

  void InitView(int lv, bool isShowCon, bool restore);
  // The HUD's level button.
  void ShowLatestView();
  void GetReward(int lv);
  void GetAllReward();
  void WatchAds();
  void CheckUnclaimedReward();
  // A level-up that waits behind a new-animal announcement: it opens as soon as no window is
  // open any more (or when the announcement calls ShowQueued).
  void QueueLevelUp(int lv);
  void ShowQueued();
  bool HasQueued() const { return queuedLevel_ > 0; }

  static bool IsRewardClaimed(int lv);
  static void SetRewardClaimed(int lv, bool value);
  static bool ExistClaimTime(int lv);
  // Saves now (UTC) + waitTime seconds as the moment lv's reward may be claimed.
  static void SetClaimTime(int lv, int waitTime);
  // True when the saved moment has come, or when none can be read.
  static bool IsPassClaimTime(int lv);
  // Seconds since 1970 (UTC) of the saved moment; nothing when absent or unreadable.
  static std::optional<int64_t> GetClaimTime(int lv);
  // The claim moment as saved: "YYYY-MM-DD HH:MM:SS" in UTC, and its tolerant reading.
  static std::string FormatClaimTime(int64_t utcSeconds);
  static std::optional<int64_t> ParseClaimTime(const std::string& text);

  void UpdateCountdown(const std::string& text);

  void Open();
  void Close();
  bool isOpen() const;

  LevelUpView() = default;
  ~LevelUpView() override;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static const LevelConfig* Config(int lv);
  void ScheduleClaim(int lv, float seconds);
  void ClaimPassed();
  engine::Routine HideDialogLater();
  // A member, not a free function: clang 14 cannot build a free coroutine under its function
  // sanitizer with coverage ("a difference across sections").
  engine::Routine DelayClaim(int lv, float seconds);
  RewardedAdListener ads_;
  int queuedLevel_ = 0;
  engine::RoutineId dialogRoutine_ = 0;
};

}  // namespace game
