#pragma once
#include <string>
#include <vector>

namespace game {

enum class CompleteStatus { None = 0, NotComplete = 1, Completed = 2 };
enum class ClaimStatus { None = 0, NotClaim = 1, Claimed = 2 };
enum class RewardKey { NormalReward = 0, NewReward = 1 };
enum class RewardType { GameReward = 0, AliPay = 1, WeChat = 2 };

// One offer of the offer wall, as the service sends it.
struct AdsItem {
  std::string image, aid, appname, title, description, ads_url, device_id;
  CompleteStatus complete = CompleteStatus::None;
  ClaimStatus isreward = ClaimStatus::None;
  RewardKey reward_key = RewardKey::NormalReward;
  int reward_value = 0;
  RewardType reward_type = RewardType::GameReward;

  // "GameReward_NormalReward_50": what a claim saves under "CPE_Completed_" + aid.
  std::string SetPrefToString() const;
};

// One game of the cross-promotion banner.
struct PromoGame {
  std::string image, ads_url, aid;
};

// The cross-promotion answer: the games and the remote game state.
struct RootAdsData {
  std::vector<PromoGame> games;
  std::vector<AdsItem> ads;  // the offer wall's answer
  std::string locked, game_version;
};

// Readers of the service's answers. Remote data is not trusted: a body that is not the expected
// JSON gives false; entries of the wrong form are dropped; both are logged once per answer.
// Lists are cut at kMaxEntries.
struct PromoData {
  static constexpr size_t kMaxEntries = 50;
  static bool ParseMoreGame(const std::string& body, RootAdsData& out);
  // "[]" is an empty list.
  static bool ParseOffers(const std::string& body, std::vector<AdsItem>& out);
};

}  // namespace game
