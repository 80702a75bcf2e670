#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "game/tracking/norvaTrace.h"

namespace game {

// The tracking facade: every report goes to the analytics service, and, once this component is
// live, to the attribution service and the maker's tracker. Unique events are sent once per
// installation (marker "norva" + key). The player can switch sending off in the profile
// ("TrackingSend"); nothing is sent or written then.
class CnorvaTrace : public engine::Component {
 public:
  std::string appkey_ios, appkey_android;
  std::string tracePort;
  std::string secertSalt_ios, secertSalt_android;
  bool m_debug = false;
  bool m_alwaysUsePOST = true;

  // Player level -> the milestone's event key (levels 20 to 30, from services.txt).
  static std::map<int, std::string> eventStr;
  // Player level -> the least seconds since the first run for its milestone.
  static const std::map<int, int64_t> condition;
  // Seconds since 1970 of the first run.
  static inline int64_t installTime = 0;

  static CnorvaTrace* Instance() { return instance_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  static void RecordEvent(const std::string& key, bool isUnique);
  static void RecordEvent(const std::string& key, int count, bool isUnique);
  static void RecordEvent(const std::string& key, const norvaTrace::Dic& dic, int count, bool isUnique);
  static void StartEvent(const std::string& key);
  static void EndEvent(const std::string& key);
  static std::string GetChannel();
  // The play-time milestone of a level just reached.
  static void RecordEventCheckPlayerLv(int playerLv);

  // Only letters and digits of an app key.
  static std::string StripKey(const std::string& key);
  // The profile's switch; saved at once.
  static bool Sending();
  static void SetSending(bool on);
  // Reads the saved install time, or saves now as the install time on the first run.
  static void LoadInstallTime();

 private:
  // Steps 1 to 3 of a report; false when it stops there.
  static bool Begin(const std::string& key, bool isUnique);
  static inline CnorvaTrace* instance_ = nullptr;
  static inline std::unique_ptr<norvaTrace> mTrace;
};

}  // namespace game
