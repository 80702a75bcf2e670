/*
 * Passes game events to three receivers: the platform's analytics, the attribution wrapper and the
 * tracker in mTrace. The first component to wake is kept across scenes and loads the keys, the
 * milestones and the sending switch; Start then fixes the install time. The RecordEvent forms go
 * through Begin, which decides whether a report goes on, while StartEvent and EndEvent do their
 * own checks. The state is mostly static, so senders need no pointer to the component.
 */
#include "game/tracking/CnorvaTrace.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PreferenceStore.h"
#include "game/state/ManagerUserInfo.h"
#include "game/tracking/AFWrapper.h"
#include "game/tracking/ServiceSettings.h"
#include "platform/Tracking.h"

namespace game {

std::map<int, std::string> CnorvaTrace::eventStr;

// The waits grow from 14400 seconds (4 hours) at level 20 to 43200 (12 hours) at level 30. Levels
// 23 and 24 share one wait, as do 28 and 29.
const std::map<int, int64_t> CnorvaTrace::condition = {
    {20, 14400}, {21, 18000}, {22, 21600}, {23, 25200}, {24, 25200}, {25, 28800},
    {26, 32400}, {27, 36000}, {28, 39600}, {29, 39600}, {30, 43200}};

namespace {
constexpr const char* kInstallKey = "PLAYER_INSTALL_TIME_NEW";

std::string FormatUtc(int64_t t) {
  const std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  gmtime_r(&tt, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

// Reads back what FormatUtc writes. The extra %c catches trailing text: a clean time fills 6
// fields, one with a letter after it fills 7 and is refused. On failure `out` is left untouched.
bool ParseUtc(const std::string& text, int64_t& out) {
  std::tm tm{};
  char rest = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                  &tm.tm_min, &tm.tm_sec, &rest) != 6)
    return false;
  if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
      tm.tm_sec > 60)
    return false;
  // std::tm counts years from 1900 and months from 0. timegm reads the result as UTC, matching
  // gmtime_r above.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  out = static_cast<int64_t>(timegm(&tm));
  return true;
}
}  // namespace

// Drops separators and blanks, so "a-1 b" becomes "a1b". A milestone key with nothing left is not
// entered in eventStr.
std::string CnorvaTrace::StripKey(const std::string& key) {
  std::string s;
  for (unsigned char c : key)
    if (std::isalnum(c)) s.push_back(static_cast<char>(c));
  return s;
}

bool CnorvaTrace::Sending() { return ManagerUserInfo::GetIntDataByKey("TrackingSend") != 0; }

void CnorvaTrace::SetSending(bool on) {
  ManagerUserInfo::SetDataByKey("TrackingSend", on ? 1 : 0);
  ManagerUserInfo::SaveData();
  platform::Tracking::Instance().SetSending(on);
  engine::Log(on ? "tracking: sending on" : "tracking: sending off");
}

void CnorvaTrace::Awake() {
  // Every scene builds the services; the first facade is kept for the whole run.
  if (instance_ && instance_ != this) {
    node()->Destroy();
    return;
  }
  instance_ = this;
  engine::Engine::Instance().DontDestroyOnLoad(node());
  appkey_android = StripKey(ServiceSettings::Get("appkey_android"));
  appkey_ios = StripKey(ServiceSettings::Get("appkey_ios"));
  tracePort = ServiceSettings::Get("trace_port");
  eventStr.clear();
  for (const auto& [lv, seconds] : condition) {
    const std::string key = StripKey(ServiceSettings::Get("milestone_" + std::to_string(lv)));
    if (!key.empty()) eventStr[lv] = key;
  }
  // The tracker is static and outlives the component, so a later facade goes on with the same one.
  if (!mTrace) mTrace = std::make_unique<NOrvaStandInTrack>();
  platform::Tracking::Instance().SetSending(Sending());
}

void CnorvaTrace::Start() { LoadInstallTime(); }

// A saved time that parses is kept. Otherwise the count starts over from now, and the new time
// replaces the saved text.
void CnorvaTrace::LoadInstallTime() {
  const int64_t now = engine::Clock::NowSeconds();
  if (engine::PlayerPrefs::HasKey(kInstallKey)) {
    const std::string text = ManagerUserInfo::GetStringValueByKey(kInstallKey);
    if (ParseUtc(text, installTime)) return;
    engine::Log("tracking: the install time \"" + text.substr(0, 40) + "\" does not parse; counting from now");
  }
  installTime = now;
  ManagerUserInfo::SetDataByKey(kInstallKey, FormatUtc(now));
  ManagerUserInfo::SaveData();
}

void CnorvaTrace::OnDestroy() {
  // A duplicate removed in Awake also ends here; the check keeps it from clearing the live
  // facade's pointer.
  if (instance_ == this) instance_ = nullptr;
}

void CnorvaTrace::OnApplicationPause(bool paused) {
  // The tracker's session follows the app.
  if (mTrace && platform::Tracking::Instance().sending()) paused ? mTrace->EndEvent("session") : mTrace->StartEvent("session");
}

// The order matters. With sending off nothing is reported or marked. Analytics gets the key before
// the other checks, so it also sees repeats of a unique event. The mark is set only with a live
// facade, so an early call does not use up the event. A true result means mTrace can be used.
bool CnorvaTrace::Begin(const std::string& key, bool isUnique) {
  if (!platform::Tracking::Instance().sending()) return false;
  platform::Tracking::Instance().Analytics(key);
  if (!instance_) {
    engine::Log("not inited!");
    return false;
  }
  if (isUnique) {
    if (ManagerUserInfo::GetIntDataByKey("norva" + key) != 0) return false;
    ManagerUserInfo::SetDataByKey("norva" + key, 1);
    ManagerUserInfo::SaveData();
  }
  return true;
}

void CnorvaTrace::RecordEvent(const std::string& key, bool isUnique) {
  if (!Begin(key, isUnique)) return;
  mTrace->RecordEvent(key);
  AFWrapper::TrackEvent(key, "1");
}

void CnorvaTrace::RecordEvent(const std::string& key, int count, bool isUnique) {
  if (!Begin(key, isUnique)) return;
  // The attribution wrapper gets "1" whatever the count is; only the tracker receives the number.
  AFWrapper::TrackEvent(key, "1");
  mTrace->RecordEvent(key, count);
}

void CnorvaTrace::RecordEvent(const std::string& key, const norvaTrace::Dic& dic, int count, bool isUnique) {
  if (!Begin(key, isUnique)) return;
  AFWrapper::TrackEvent(key, "1");
  mTrace->RecordEvent(key, dic, count);
}

void CnorvaTrace::StartEvent(const std::string& key) {
  if (!instance_) return engine::Log("not inited!");
  if (platform::Tracking::Instance().sending()) mTrace->StartEvent(key);
}

void CnorvaTrace::EndEvent(const std::string& key) {
  if (!instance_) return engine::Log("not inited!");
  if (!platform::Tracking::Instance().sending()) return;
  mTrace->EndEvent(key);
  AFWrapper::TrackEvent(key, "1");
}

std::string CnorvaTrace::GetChannel() {
  if (!instance_) {
    engine::Log("not inited!");
    return "";
  }
  return mTrace->GetChannel();
}

// Reports only if the level has both a key and a wait. At level 20, 14399 seconds since the
// install send nothing and 14400 do. LoadInstallTime must have run: with installTime still 0, the
// difference is the whole time since 1970 and passes every wait.
void CnorvaTrace::RecordEventCheckPlayerLv(int playerLv) {
  const auto key = eventStr.find(playerLv);
  const auto need = condition.find(playerLv);
  if (key == eventStr.end() || need == condition.end()) return;
  if (engine::Clock::NowSeconds() - installTime >= need->second) RecordEvent(key->second, false);
}

}  // namespace game
