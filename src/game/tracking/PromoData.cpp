/*
 * Turns the service's JSON answers into games, offers and the remote game state, checking form and
 * range before a value is kept. ParseMoreGame and ParseOffers walk the list and pass an entry's
 * fields through Text and Number, which report a fault by returning false. A rejected entry is
 * counted and the reading goes on, so one bad entry does not cost the whole answer. The count ends
 * in a single log line from NoteDropped.
 */
#include "game/tracking/PromoData.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace game {

namespace {
using nlohmann::json;

// Counted in bytes, so text outside ASCII reaches the limit with fewer characters.
constexpr size_t kMaxText = 2048;

// A text field: absent is empty; anything but a short string is a fault.
bool Text(const json& o, const char* key, std::string& out) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return out.size() <= kMaxText;
}

// A whole number field, also sent as a numeric string by some services.
bool Number(const json& o, const char* key, int& out, int lo, int hi) {
  // Absent or null counts as success and leaves `out` alone, so the caller's starting value is the
  // default.
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return true;
  long long v = 0;
  if (it->is_number_integer()) {
    v = it->get<long long>();
  } else if (it->is_string()) {
    const std::string s = it->get<std::string>();
    // At most ten characters keep the value within long long. The range check below comes before
    // the narrowing to int: "9999999999" passes here but is refused there.
    if (s.empty() || s.size() > 10 || s.find_first_not_of("-0123456789") != std::string::npos) return false;
    v = std::stoll(s);
  } else {
    return false;
  }
  if (v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// These names become part of the text SetPrefToString builds for saving, so renaming one changes
// the saved form.
const char* Name(RewardType t) {
  switch (t) {
    case RewardType::AliPay: return "AliPay";
    case RewardType::WeChat: return "WeChat";
    default: return "GameReward";
  }
}
const char* Name(RewardKey k) { return k == RewardKey::NewReward ? "NewReward" : "NormalReward"; }

bool ReadOffer(const json& o, AdsItem& a) {
  if (!o.is_object()) return false;
  int complete = 0, isreward = 0, key = 0, type = 0;
  // The chain stops at the first fault, and later fields keep their defaults. The limits match the
  // enums and Number writes nothing on failure, so the casts below only meet declared values.
  const bool ok = Text(o, "image", a.image) && Text(o, "aid", a.aid) && Text(o, "appname", a.appname) &&
                  Text(o, "title", a.title) && Text(o, "description", a.description) && Text(o, "ads_url", a.ads_url) &&
                  Text(o, "device_id", a.device_id) && Number(o, "complete", complete, 0, 2) &&
                  Number(o, "isreward", isreward, 0, 2) && Number(o, "reward_key", key, 0, 1) &&
                  Number(o, "reward_value", a.reward_value, 0, 1000000000) && Number(o, "reward_type", type, 0, 2);
  a.complete = static_cast<CompleteStatus>(complete);
  a.isreward = static_cast<ClaimStatus>(isreward);
  a.reward_key = static_cast<RewardKey>(key);
  a.reward_type = static_cast<RewardType>(type);
  // An offer without an id cannot be claimed or told apart.
  return ok && !a.aid.empty();
}

void NoteDropped(size_t dropped, const char* what) {
  if (dropped) engine::Log(std::string(what) + ": " + std::to_string(dropped) + " entries of the wrong form ignored");
}
}  // namespace

std::string AdsItem::SetPrefToString() const {
  return std::string(Name(reward_type)) + "_" + Name(reward_key) + "_" + std::to_string(reward_value);
}

bool PromoData::ParseMoreGame(const std::string& body, RootAdsData& out) {
  out = {};
  // The false turns parse exceptions off: broken JSON gives a discarded value, which is no object
  // and leaves by the same way as a bare list or number.
  const json j = json::parse(body, nullptr, false);
  if (!j.is_object()) {
    engine::Log("Http Request None");
    return false;
  }
  size_t dropped = 0;
  if (auto ads = j.find("ads"); ads != j.end() && ads->is_array()) {
    for (const json& e : *ads) {
      PromoGame g;
      // Entries past the cap count as dropped too: of 60 good ones, 50 are kept and 10 reported.
      if (out.games.size() < kMaxEntries && e.is_object() && Text(e, "image", g.image) && Text(e, "ads_url", g.ads_url) &&
          Text(e, "aid", g.aid))
        out.games.push_back(std::move(g));
      else
        ++dropped;
    }
  } else if (ads != j.end()) {
    ++dropped;
  }
  // Text may already have copied an overlong string when it fails, hence the clearing. The games
  // read above still stand.
  if (!Text(j, "locked", out.locked)) ++dropped, out.locked.clear();
  if (!Text(j, "game_version", out.game_version)) ++dropped, out.game_version.clear();
  NoteDropped(dropped, "more games");
  return true;
}

bool PromoData::ParseOffers(const std::string& body, std::vector<AdsItem>& out) {
  out.clear();
  const json j = json::parse(body, nullptr, false);
  // The offers arrive as a list, or inside an object under "ads".
  const json* list = nullptr;
  // `list` points into `j`, which therefore has to live until the loop is done.
  if (j.is_array()) list = &j;
  else if (j.is_object() && j.contains("ads") && j["ads"].is_array()) list = &j["ads"];
  if (!list) {
    engine::Log("offer wall: the answer is not a list of offers; ignored");
    return false;
  }
  size_t dropped = 0;
  for (const json& e : *list) {
    AdsItem a;
    if (out.size() < kMaxEntries && ReadOffer(e, a)) out.push_back(std::move(a));
    else ++dropped;
  }
  NoteDropped(dropped, "offer wall");
  return true;
}

}  // namespace game
