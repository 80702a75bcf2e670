#include "game/state/SavedKeys.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/PreferenceStore.h"
#include "game/state/NumberParse.h"

namespace game {

namespace {

using K = SavedKeys::Kind;
using E = SavedKeys::Entry;

constexpr auto kTable = std::to_array<E>({
    {"Coins", K::Double, "0", false},
    {"CoinsUnit", K::Int, "0", false},
    {"IncomeAll", K::Double, "0", false},
    {"IncomeAllUnit", K::Int, "0", false},
    {"PathCoins", K::Double, "0", false},
    {"PathCoinsUnit", K::Int, "0", false},
    {"Diamond", K::Double, "0", false},
    {"DiamondUnit", K::Int, "0", false},
    {"IncomeSecond", K::Double, "0", false},
    {"IncomeSecondUnit", K::Int, "0", false},
    {"Exp", K::Int, "0", false},
    {"AllExp", K::Int, "0", false},
    {"Level", K::Int, "1", false},
    {"recent_level_reward", K::Int, "1", false, true},
    {"level_reward_claimed", K::Int, "0", true},
    {"level_reward_claim_time", K::String, "", true},
    {"GetMaxBuildLv", K::Int, "1", false},
    {"GetShowBuildBuyLv", K::Int, "0", false},
    {"BoxLevel", K::String, "", false},
    {"BoxNum", K::Int, "0", false},
    {"IsExitFree", K::Int, "0", false},
    {"equipmentId1", K::Int, "-1", false},
    {"equipmentId2", K::Int, "-1", false},
    {"mist_id", K::Int, "0", false},
    {"era_id", K::Int, "1", false, true},
    {"unlockBuildingReward", K::Int, "0", true},
    {"SpeedBuffNum", K::Float, "1", false},
    {"IncomeBuffNum", K::Float, "1", false},
    {"CutPriceBuffNum", K::Float, "0", false},
    {"SpeedBuffTime", K::Float, "0", false},
    {"BuffIncomeTime", K::Float, "0", false},
    {"BuffAutoMergeTime", K::Float, "0", false},
    {"LastSpeedUpFreeTime", K::Long, "0", false},
    {"SpeedUpAdRewardedCdTime", K::Long, "0", false},
    {"SpeedUpAdCount", K::Int, "0", false},
    {"LastAutoMergeFreeTime", K::Long, "0", false},
    {"ONLINETIME", K::Float, "0", false},
    {"LoginTime", K::Long, "0", false},
    {"offlineTimes", K::Int, "0", true},
    {"IsGoldVip", K::Int, "0", false},
    {"VipSubscribeTime", K::Int, "0", false},
    {"IsGetDailyVipReward", K::Int, "0", false},
    {"DailyVipRewardDay", K::Int, "0", false},
    {"DailyTasksDay", K::Int, "0", false},
    {"ShowMemberDialog", K::Int, "0", false},
    {"PurchaseAsked", K::String, "", false},
    {"PurchaseGranted", K::String, "", false},
    {"DialAdsCount", K::Int, "3", false},
    {"DialAdsTime", K::Long, "0", false},
    {"SoundEffect", K::Int, "1", false},
    {"SoundMusic", K::Int, "1", false},
    {"PhoneShake", K::Int, "1", false, true},
    {"Name", K::String, "", false},
    {"UserRank", K::Int, "-1", false},
    {"DefaultLanguage", K::Int, "0", false},
    {"IsSetLanguage", K::Int, "0", false},
    {"ShowRateLv", K::Int, "0", false},
    {"BlockNum", K::Int, "4", false},
    {"NewPlayer", K::Int, "0", false},
    {"NewPlayerStep0", K::Int, "0", false},
    {"NewPlayerStep1", K::Int, "0", false},
    {"NewPlayerStep2", K::Int, "0", false},
    {"NewPlayerStep3", K::Int, "0", false},
    {"NewPlayerStep4", K::Int, "0", false},
    {"NewPlayerStep5", K::Int, "0", false},
    {"NewPlayerStep6", K::Int, "0", false},
    {"NewPlayerExtraBoosts", K::Int, "0", false},
    {"NewPlayerExtraMist", K::Int, "0", false},
    {"NewPlayerExtraShop", K::Int, "0", false},
    {"prelude_watched", K::Int, "0", false},
    {"key_captureCoin", K::Float, "0", false},
    {"key_captureUnit", K::Int, "0", false},
    {"key_captureLevel", K::Int, "1", false, true},
    {"Last Level", K::Int, "1", false, true},
    {"ChickenRewarddiamond", K::Float, "0", false},
    // The runner challenge's own state.
    {"level", K::Int, "1", false, true},
    {"length", K::Int, "140", false, true},
    {"animals", K::Int, "3", false, true},
    {"noofanimals", K::Int, "0", false},
    {"lengthcount", K::Int, "0", false},
    {"sizecount", K::Int, "0", false},
    {"multiple", K::Float, "1", false, true},
    {"rewarddiamond", K::Float, "0", false},
    {"ads_type", K::Int, "0", false},
    {"again", K::Int, "0", false},
    {"value", K::Float, "0", false},
    {"newplay", K::Int, "0", false},
    {"diamond_", K::Int, "0", true},
    {"norva", K::Int, "0", true},
    {"PLAYER_INSTALL_TIME_NEW", K::String, "", false},
    {"CPE_Completed_", K::String, "", true},
});

}  // namespace

std::span<const SavedKeys::Entry> SavedKeys::All() { return kTable; }

const SavedKeys::Entry* SavedKeys::Find(std::string_view key) {
  // Read on every typed preference read: exact keys through a hash index, then the few prefixes.
  struct Index {
    std::unordered_map<std::string_view, const Entry*> exact;
    std::vector<const Entry*> prefixes;
    Index() {
      for (const Entry& e : kTable) {
        if (e.isPrefix) prefixes.push_back(&e);
        else exact.emplace(e.key, &e);
      }
    }
  };
  static const Index index;
  if (auto it = index.exact.find(key); it != index.exact.end()) return it->second;
  const Entry* best = nullptr;
  for (const Entry* e : index.prefixes)
    if (key.size() > e->key.size() && key.starts_with(e->key) && (!best || e->key.size() > best->key.size())) best = e;
  return best;
}

int SavedKeys::ManagedInt(std::string_view key) {
  const Entry* e = Find(key);
  return e && e->kind == Kind::Int && !e->direct ? NumberParse::Int(e->fallback).value_or(0) : 0;
}

float SavedKeys::ManagedFloat(std::string_view key) {
  const Entry* e = Find(key);
  return e && e->kind == Kind::Float && !e->direct ? NumberParse::Float(e->fallback).value_or(0.0f) : 0.0f;
}

int SavedKeys::GetInt(std::string_view key) {
  const Entry* e = Find(key);
  const int fallback = e ? NumberParse::Int(e->fallback).value_or(0) : 0;
  return engine::PlayerPrefs::GetInt(std::string(key), fallback);
}

float SavedKeys::GetFloat(std::string_view key) {
  const Entry* e = Find(key);
  const float fallback = e ? NumberParse::Float(e->fallback).value_or(0.0f) : 0.0f;
  return engine::PlayerPrefs::GetFloat(std::string(key), fallback);
}

}  // namespace game
