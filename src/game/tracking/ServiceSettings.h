#pragma once
#include <string>

namespace game {

// The addresses and keys of the outside services, from "services.txt" in the assets ("key = value"
// lines, "#" comments). The service address may be replaced for a run (`--service-url`); an empty
// one turns the cross-promotion, the offer wall and the remote game state off.
class ServiceSettings {
 public:
  // The value of `key`, or `fallback` when the file or the key is missing.
  static std::string Get(const std::string& key, const std::string& fallback = "");
  // The service's base address without a trailing "/"; empty when off.
  static std::string ServiceUrl();
  static void SetServiceUrlOverride(const std::string& url);
  // Read the file again on the next Get (new assets folder, tests).
  static void Reload();
};

}  // namespace game
