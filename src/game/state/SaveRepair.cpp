#include "game/state/SaveRepair.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "game/state/NumberParse.h"

namespace game {
namespace {

using engine::PlayerPrefs;

void Repaired(const std::string& key, const std::string& from, const std::string& to) {
  engine::Log("SaveRepair: " + key + " " + from + " is out of range; now " + to);
}

// Out of range falls back to the key's default.
void CheckInt(const std::string& key, int lo, int hi, int def) {
  if (!PlayerPrefs::HasKey(key)) return;
  const int v = PlayerPrefs::GetInt(key, def);
  const int c = v < lo || v > hi ? def : v;
  if (c == v) return;
  PlayerPrefs::SetInt(key, c);
  Repaired(key, std::to_string(v), std::to_string(c));
}

void ClampFloat(const std::string& key, float lo, float hi, float def) {
  if (!PlayerPrefs::HasKey(key)) return;
  const float v = PlayerPrefs::GetFloat(key, def);
  const float c = std::isfinite(v) ? std::clamp(v, lo, hi) : def;
  if (c == v) return;
  PlayerPrefs::SetFloat(key, c);
  Repaired(key, std::to_string(v), std::to_string(c));
}

// A wallet: mantissa text that is a finite number not below zero, units within their range.
void ClampBig(const std::string& key) {
  if (PlayerPrefs::HasKey(key)) {
    const std::string text = PlayerPrefs::GetString(key);
    const auto v = NumberParse::Double(text);
    if (v && (!std::isfinite(*v) || *v < 0)) {
      PlayerPrefs::SetString(key, "0");
      Repaired(key, text, "0");
    }
  }
  CheckInt(key + "Unit", 0, SaveRepair::kMaxUnits, 0);
}

// "3,5,1": every box stays; a part that is no animal level becomes 0, a box of a random level.
void RepairBoxLevels() {
  const std::string text = PlayerPrefs::GetString("BoxLevel");
  if (text.empty()) return;
  std::istringstream parts(text);
  std::string part, kept;
  bool changed = false;
  auto keep = [&](int lv) {
    if (!kept.empty()) kept += ',';
    kept += std::to_string(lv);
  };
  while (std::getline(parts, part, ',')) {
    const auto lv = NumberParse::Int(part);
    const bool level = lv && *lv >= 0 && *lv <= SaveRepair::kMaxAnimalLevel;
    changed = changed || !level || std::to_string(*lv) != part;
    keep(level ? *lv : 0);
  }
  // The empty part after a last comma is a box as well.
  if (text.back() == ',') {
    keep(0);
    changed = true;
  }
  if (!changed) return;
  PlayerPrefs::SetString("BoxLevel", kept);
  Repaired("BoxLevel", "\"" + text + "\"", "\"" + kept + "\"");
}

}  // namespace

void SaveRepair::Preferences(float speedUpTimeLimit, float autoMergeTimeLimit) {
  CheckInt("Level", 1, kMaxPlayerLevel, 1);
  CheckInt("recent_level_reward", 0, kMaxPlayerLevel, 1);
  // Far beyond what play earns, with room left for the merges still to come.
  CheckInt("Exp", 0, INT32_MAX / 2, 0);
  CheckInt("AllExp", 0, INT32_MAX / 2, 0);
  CheckInt("GetMaxBuildLv", 1, kMaxAnimalLevel, 1);
  CheckInt("GetShowBuildBuyLv", 0, kMaxAnimalLevel, 0);
  CheckInt("BoxNum", 0, 10000, 0);
  // An owned equipment level is a row of the boost table; +1 of it must not overflow.
  CheckInt("equipmentId1", -1, 1000, -1);
  CheckInt("equipmentId2", -1, 1000, -1);
  for (const char* wallet : {"Coins", "Diamond", "PathCoins", "IncomeAll", "IncomeSecond"}) ClampBig(wallet);
  // Coins a capture left to pay at the next start.
  ClampFloat("key_captureCoin", 0, std::numeric_limits<float>::max(), 0);
  CheckInt("key_captureUnit", 0, kMaxUnits, 0);
  ClampFloat("SpeedBuffTime", 0, speedUpTimeLimit, 0);
  // Income boosts stack without a limit of their own; a week is beyond any that can be bought.
  ClampFloat("BuffIncomeTime", 0, 7 * 24 * 3600.0f, 0);
  ClampFloat("BuffAutoMergeTime", 0, autoMergeTimeLimit, 0);
  ClampFloat("SpeedBuffNum", 1, 100, 1);
  ClampFloat("IncomeBuffNum", 1, 100, 1);
  ClampFloat("CutPriceBuffNum", 0, 0.99f, 0);
  ClampFloat("ONLINETIME", 0, 1e9f, 0);
  RepairBoxLevels();
}

}  // namespace game
