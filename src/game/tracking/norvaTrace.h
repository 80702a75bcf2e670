#pragma once
#include <map>
#include <string>

namespace game {

// The maker's tracker as the facade sees it. The base does nothing but say so, for platforms
// without one.
class norvaTrace {
 public:
  using Dic = std::map<std::string, std::string>;
  virtual ~norvaTrace() = default;
  virtual void RecordEvent(const std::string& key) { RecordEvent(key, 1); }
  virtual void RecordEvent(const std::string& key, int count);
  virtual void RecordEvent(const std::string& key, const Dic& dic, int count);
  virtual void StartEvent(const std::string& key);
  virtual void EndEvent(const std::string& key);
  virtual std::string GetChannel() { return ""; }

  // "a=1;b=2;" for a map holding a -> 1 and b -> 2.
  static std::string Segmentation(const Dic& dic);
};

// The tracker of this desktop: the stand-in receiver in src/platform.
class NOrvaStandInTrack : public norvaTrace {
 public:
  using norvaTrace::RecordEvent;
  void RecordEvent(const std::string& key, int count) override;
  void RecordEvent(const std::string& key, const Dic& dic, int count) override;
  void StartEvent(const std::string& key) override;
  void EndEvent(const std::string& key) override;
  std::string GetChannel() override { return "desktop"; }
};

}  // namespace game
