#include "game/state/SaveRepair.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "game/state/NumberParse.h"
#include "game/state/SavedKeys.h"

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

// Out of range becomes the nearer end of the range.
void ClampInt(const std::string& key, int lo, int hi) {
  if (!PlayerPrefs::HasKey(key)) return;
  const int v = PlayerPrefs::GetInt(key, lo);
  const int c = std::clamp(v, lo, hi);
  if (c == v) return;
  PlayerPrefs::SetInt(key, c);
  Repaired(key, std::to_string(v), std::to_string(c));
}

void ClampFloat(const std::string& key, float lo, float hi, float def) {
  if (!PlayerPrefs::HasKey(key)) return;
  const float v = PlayerPrefs::GetFloat(key, def);
  // A countdown of a denormal size would run one frame below zero.
  float c = std::isfinite(v) ? std::clamp(v, lo, hi) : def;
  if (std::fpclassify(c) == FP_SUBNORMAL) c = 0;
  if (c == v) return;
  PlayerPrefs::SetFloat(key, c);
  Repaired(key, std::to_string(v), std::to_string(c));
}

// A timestamp as decimal text: one that does not parse reads as 0 already; out of range is 0.
void CheckLong(const std::string& key, int64_t lo, int64_t hi) {
  if (!PlayerPrefs::HasKey(key)) return;
  const std::string text = PlayerPrefs::GetString(key);
  const auto v = NumberParse::Long(text);
  if (!v || (*v >= lo && *v <= hi)) return;
  PlayerPrefs::SetString(key, "0");
  Repaired(key, text, "0");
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
  // Every scalar key by the range its table entry gives; the two boost caps are the game's own.
  for (const SavedKeys::Entry& e : SavedKeys::All()) {
    if (e.isPrefix || !e.Ranged()) continue;
    const std::string key(e.key);
    float hi = static_cast<float>(e.hi);
    if (key == "SpeedBuffTime") hi = speedUpTimeLimit;
    if (key == "BuffAutoMergeTime") hi = autoMergeTimeLimit;
    switch (e.kind) {
      case SavedKeys::Kind::Int:
        CheckInt(key, static_cast<int>(e.lo), static_cast<int>(e.hi), NumberParse::Int(e.fallback).value_or(0));
        break;
      case SavedKeys::Kind::Float:
        ClampFloat(key, static_cast<float>(e.lo), hi, NumberParse::Float(e.fallback).value_or(0));
        break;
      case SavedKeys::Kind::Long: CheckLong(key, static_cast<int64_t>(e.lo), static_cast<int64_t>(e.hi)); break;
      default: break;
    }
  }
  for (const char* wallet : {"Coins", "Diamond", "PathCoins", "IncomeAll", "IncomeSecond"}) ClampBig(wallet);
  // Coins a capture left to pay at the next start.
  ClampFloat("key_captureCoin", 0, kMaxCaptureCoin, 0);
  ClampInt("key_captureUnit", 0, kMaxCaptureUnits);
  ClampInt("key_captureLevel", 1, kMaxCaptureLevel);
  // The chicken game's level and the diamonds a win left to pay, with their ratio (x4 at most).
  ClampInt("Last Level", 1, kMaxChickenLevel);
  ClampFloat("ChickenRewarddiamond", 0, std::numeric_limits<float>::max(), 0);
  CheckInt("ChickenRewardRatio", 1, 4, 1);
  RepairBoxLevels();
}

}  // namespace game
