#pragma once
#include <functional>
#include <string>

namespace game {

enum class GAIDState { Pending = 0, Unsupported = 1, Success = 2 };

// The platform bridge that gives the offer wall the advertising id and a device id. This
// desktop has neither: the base answers with the fixed ids "GAID" and "UDID".
class NorvaCPE {
 public:
  virtual ~NorvaCPE() = default;
  std::function<void(const std::string&)> OnGetGAIDSuccessfully;
  std::function<void(const std::string&)> OnGetUDIDSuccessfully;
  virtual GAIDState TryGetGAID(std::string& id) {
    id = "GAID";
    return GAIDState::Success;
  }
  virtual GAIDState TryGetUDID(std::string& id) {
    id = "UDID";
    return GAIDState::Success;
  }
  // An id that arrives later.
  void OnReceiveGAID(const std::string& id) {
    if (OnGetGAIDSuccessfully) OnGetGAIDSuccessfully(id);
  }
  void OnReceiveUDID(const std::string& id) {
    if (OnGetUDIDSuccessfully) OnGetUDIDSuccessfully(id);
  }
};

}  // namespace game
