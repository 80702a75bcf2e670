/*
 * Holds the one table of preference keys with their kinds, defaults and healthy ranges, and
 * answers lookups in it. SaveRepair walks the whole table to check saved values, while typed reads
 * go through Find, which tries an exact key first and a prefix second. The Managed functions
 * return a default without touching the store; the Get functions read the store and pass the
 * default along. The table is constant and the index over it is built once, on the first lookup.
 */
#include "game/state/SavedKeys.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/PreferenceStore.h"
#include "game/state/NumberParse.h"

namespace game {

namespace {

constexpr double kMaxTime = SavedKeys::kMaxTime;

using K = SavedKeys::Kind;
using E = SavedKeys::Entry;

// A row gives key, kind, default text, prefix flag, direct flag, then the lowest and highest
// healthy value. A row without the last two keeps 0 and -1, which counts as no range, and
// SaveRepair's table loop skips it. An integer out of range returns to its default, so the default
// must lie inside the range: a Level of 1500 becomes 1. A float moves to the nearer end: a
// SpeedBuffNum of 250 becomes 100. Integer bounds are cast to int there, so they must fit one.
// SaveRepair replaces the upper bounds of SpeedBuffTime and BuffAutoMergeTime with its arguments.
constexpr auto kTable = std::to_array<E>({
    {"Coins", K::Double, "0", false},
    {"CoinsUnit", K::Int, "0", false, false, 0, 1000},
    {"IncomeAll", K::Double, "0", false},
    {"IncomeAllUnit", K::Int, "0", false, false, 0, 1000},
    {"PathCoins", K::Double, "0", false},
    {"PathCoinsUnit", K::Int, "0", false, false, 0, 1000},
    {"Diamond", K::Double, "0", false},
    {"DiamondUnit", K::Int, "0", false, false, 0, 1000},
    {"IncomeSecond", K::Double, "0", false},
    {"IncomeSecondUnit", K::Int, "0", false, false, 0, 1000},
    {"Exp", K::Int, "0", false, false, 0, INT32_MAX / 2},
    {"AllExp", K::Int, "0", false, false, 0, INT32_MAX / 2},
    {"Level", K::Int, "1", false, false, 1, 1000},
    {"recent_level_reward", K::Int, "1", false, true, 0, 1000},
    {"level_reward_claimed", K::Int, "0", true},
    {"level_reward_claim_time", K::String, "", true},
    {"GetMaxBuildLv", K::Int, "1", false, false, 1, 50},
    {"GetShowBuildBuyLv", K::Int, "0", false, false, 0, 50},
    {"BoxLevel", K::String, "", false},
    {"BoxNum", K::Int, "0", false, false, 0, 10000},
    {"IsExitFree", K::Int, "0", false, false, 0, 1},
    {"equipmentId1", K::Int, "-1", false, false, -1, 1000},
    {"equipmentId2", K::Int, "-1", false, false, -1, 1000},
    {"mist_id", K::Int, "0", false},
    {"era_id", K::Int, "1", false, true},
    {"unlockBuildingReward", K::Int, "0", true},
    {"SpeedBuffNum", K::Float, "1", false, false, 1, 100},
    {"IncomeBuffNum", K::Float, "1", false, false, 1, 100},
    {"CutPriceBuffNum", K::Float, "0", false, false, 0, 0.99},
    {"SpeedBuffTime", K::Float, "0", false, false, 0, 10800},
    {"BuffIncomeTime", K::Float, "0", false, false, 0, 7 * 86400},
    {"BuffAutoMergeTime", K::Float, "0", false, false, 0, 1800},
    {"LastSpeedUpFreeTime", K::Long, "0", false, false, 0, kMaxTime},
    {"SpeedUpAdRewardedCdTime", K::Long, "0", false, false, 0, kMaxTime},
    {"SpeedUpAdCount", K::Int, "0", false, false, 0, 7},
    {"LastAutoMergeFreeTime", K::Long, "0", false, false, 0, kMaxTime},
    {"ONLINETIME", K::Float, "0", false, false, 0, 1e9},
    {"LoginTime", K::Long, "0", false, false, 0, kMaxTime},
    {"LatestTimeSeen", K::Long, "0", false, false, 0, kMaxTime},
    {"offlineTimes", K::Int, "0", true},
    {"IsGoldVip", K::Int, "0", false, false, 0, 1},
    {"VipSubscribeTime", K::Int, "0", false, false, 0, 1e6},
    {"IsGetDailyVipReward", K::Int, "0", false, false, 0, 1},
    // Local days since 1970 on which a daily grant was last given.
    {"DailyVipRewardDay", K::Int, "0", false, false, 0, 1e6},
    {"DailyTasksDay", K::Int, "0", false, false, 0, 1e6},
    {"ShowMemberDialog", K::Int, "0", false, false, 0, 1},
    {"PurchaseAsked", K::String, "", false},
    {"PurchaseGranted", K::String, "", false},
    {"DialAdsCount", K::Int, "3", false, false, 0, 3},
    {"DialAdsTime", K::Long, "0", false, false, 0, kMaxTime},
    {"DialPrizeShown", K::Int, "-1", false, false, -1, 5},
    {"SoundEffect", K::Int, "1", false, false, 0, 1},
    {"SoundMusic", K::Int, "1", false, false, 0, 1},
    {"PhoneShake", K::Int, "1", false, true, 0, 1},
    {"Name", K::String, "", false},
    {"UserRank", K::Int, "-1", false, false, -1, 1e9},
    {"DefaultLanguage", K::Int, "0", false, false, 0, 1000},
    {"IsSetLanguage", K::Int, "0", false, false, 0, 1},
    {"ShowRateLv", K::Int, "0", false, false, 0, 50},
    {"BlockNum", K::Int, "4", false, false, 4, 4},
    {"NewPlayer", K::Int, "0", false, false, 0, 1},
    {"NewPlayerStep0", K::Int, "0", false, false, 0, 1},
    {"NewPlayerStep1", K::Int, "0", false, false, 0, 1},
    {"NewPlayerStep2", K::Int, "0", false, false, 0, 1},
    {"NewPlayerStep3", K::Int, "0", false, false, 0, 1},
    {"NewPlayerStep4", K::Int, "0", false, false, 0, 1},
    {"NewPlayerStep5", K::Int, "0", false, false, 0, 1},
    {"NewPlayerStep6", K::Int, "0", false, false, 0, 1},
    {"NewPlayerExtraBoosts", K::Int, "0", false, false, 0, 1},
    {"NewPlayerExtraMist", K::Int, "0", false, false, 0, 1},
    {"NewPlayerExtraShop", K::Int, "0", false, false, 0, 1},
    {"prelude_watched", K::Int, "0", false, false, 0, 1},
    // The mini-games' keys are brought to the nearest sane value by SaveRepair itself.
    {"key_captureCoin", K::Float, "0", false},
    {"key_captureUnit", K::Int, "0", false},
    {"key_captureLevel", K::Int, "1", false, true},
    {"Last Level", K::Int, "1", false, true},
    {"ChickenRewarddiamond", K::Float, "0", false},
    // The reward ratio of a chicken win (×4 after its ad), kept with the diamonds until paid.
    {"ChickenRewardRatio", K::Int, "1", false, true},
    // The runner challenge's own state.
    {"level", K::Int, "1", false, true, 1, 1e6},
    {"length", K::Int, "140", false, true, 0, 1e6},
    {"animals", K::Int, "3", false, true, 0, 1e6},
    {"noofanimals", K::Int, "0", false, false, 0, 1e6},
    {"lengthcount", K::Int, "0", false, false, 0, 1e6},
    {"sizecount", K::Int, "0", false, false, 0, 1e6},
    {"multiple", K::Float, "1", false, true, 0, 1e6},
    {"rewarddiamond", K::Float, "0", false, false, 0, 1e9},
    {"ads_type", K::Int, "0", false, false, 0, 1e6},
    {"again", K::Int, "0", false, false, 0, 1e6},
    {"value", K::Float, "0", false, false, 0, 1e9},
    {"newplay", K::Int, "0", false, false, 0, 1},
    {"diamond_", K::Int, "0", true},
    {"norva", K::Int, "0", true},
    {"PLAYER_INSTALL_TIME_NEW", K::String, "", false},
    {"CPE_Completed_", K::String, "", true},
    {"TrackingSend", K::Int, "1", false, false, 0, 1},
});

}  // namespace

// The span points at the constant table, so it and pointers to its entries stay valid for the
// whole run.
std::span<const SavedKeys::Entry> SavedKeys::All() { return kTable; }

// Matching is case-sensitive, and the table relies on it: "Level" and "level" are two entries with
// different ranges. The result points into the table and must not be freed.
const SavedKeys::Entry* SavedKeys::Find(std::string_view key) {
  // Read on every typed preference read: exact keys through a hash index, then the few prefixes.
  struct Index {
    // The keys are views of the table's string literals, so the index copies no text and a lookup
    // needs no temporary string.
    std::unordered_map<std::string_view, const Entry*> exact;
    std::vector<const Entry*> prefixes;
    Index() {
      // Each row goes to one of the two containers. emplace keeps the first row of a repeated
      // exact key, so a later duplicate would have no effect on lookups, though SaveRepair would
      // still visit it.
      for (const Entry& e : kTable) {
        if (e.isPrefix) prefixes.push_back(&e);
        else exact.emplace(e.key, &e);
      }
    }
  };
  // Built on the first call, which C++ guarantees happens once even with several threads;
  // afterwards it is only read.
  static const Index index;
  // An exact entry wins before the prefixes are looked at.
  if (auto it = index.exact.find(key); it != index.exact.end()) return it->second;
  const Entry* best = nullptr;
  // The key must be longer than the prefix: "norva5" finds the "norva" entry, but "norva" alone
  // finds nothing. No prefix in the table begins another, so at most one matches now; the length
  // comparison keeps the result independent of row order should an overlapping one be added.
  for (const Entry* e : index.prefixes)
    if (key.size() > e->key.size() && key.starts_with(e->key) && (!best || e->key.size() > best->key.size())) best = e;
  return best;
}

// Gives only the default and never looks at the saved value. "Level" gives 1,
// "recent_level_reward" gives 0 because it is marked direct although its text is "1", and
// "SpeedBuffNum" gives 0 because it is a float.
int SavedKeys::ManagedInt(std::string_view key) {
  const Entry* e = Find(key);
  return e && e->kind == Kind::Int && !e->direct ? NumberParse::Int(e->fallback).value_or(0) : 0;
}

// The float counterpart, with the same two conditions: "SpeedBuffNum" gives 1, while "multiple"
// gives 0 because it is read directly. Changing a row's kind or direct flag therefore changes what
// these reads return for an absent key.
float SavedKeys::ManagedFloat(std::string_view key) {
  const Entry* e = Find(key);
  return e && e->kind == Kind::Float && !e->direct ? NumberParse::Float(e->fallback).value_or(0.0f) : 0.0f;
}

// Unlike ManagedInt, this checks neither the kind nor the direct flag, so the row's default
// applies to whatever key is asked for: "length" gives 140 when nothing is saved. The saved value
// comes back without a range check, as ranges are enforced by SaveRepair.
int SavedKeys::GetInt(std::string_view key) {
  const Entry* e = Find(key);
  // Two cases end in 0: a key the table does not know, and a default text that does not parse as
  // an integer.
  const int fallback = e ? NumberParse::Int(e->fallback).value_or(0) : 0;
  return engine::PlayerPrefs::GetInt(std::string(key), fallback);
}

// Works like GetInt for floats: an absent "multiple" reads as 1, where ManagedFloat would give 0.
// Code that reads a direct key must come through here to get the table's default.
float SavedKeys::GetFloat(std::string_view key) {
  const Entry* e = Find(key);
  const float fallback = e ? NumberParse::Float(e->fallback).value_or(0.0f) : 0.0f;
  return engine::PlayerPrefs::GetFloat(std::string(key), fallback);
}

}  // namespace game
