/*
 * Reads "services.txt" once into a map and answers lookups from it. Get triggers the reading
 * through Load, and ServiceUrl prefers an override to the file's entry. All of it works on the one
 * Settings object behind S(), so an override or a Reload reaches every later caller.
 */
#include "game/tracking/ServiceSettings.h"

#include <map>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

namespace {
struct Settings {
  bool loaded = false;
  std::map<std::string, std::string> values;
  std::optional<std::string> serviceUrl;
};
Settings& S() {
  static Settings s;
  return s;
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

void Load() {
  Settings& s = S();
  if (s.loaded) return;
  // Set before the reading, so a missing file is logged once and not looked for again until
  // Reload.
  s.loaded = true;
  const auto text = engine::Resources::Exists("services.txt") ? engine::Resources::LoadText("services.txt") : std::nullopt;
  if (!text) {
    engine::Log("services.txt missing: the outside services are off");
    return;
  }
  size_t at = 0;
  while (at < text->size()) {
    size_t end = text->find('\n', at);
    if (end == std::string::npos) end = text->size();
    const std::string line = Trim(text->substr(at, end - at));
    at = end + 1;
    const size_t eq = line.find('=');
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    // The first "=" splits the line, so "a = b=c" stores "b=c" under "a". A repeated key keeps its
    // last value.
    s.values[Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
  }
}
}  // namespace

std::string ServiceSettings::Get(const std::string& key, const std::string& fallback) {
  Load();
  auto it = S().values.find(key);
  return it == S().values.end() ? fallback : it->second;
}

std::string ServiceSettings::ServiceUrl() {
  std::string url = S().serviceUrl ? *S().serviceUrl : Get("service_url");
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

void ServiceSettings::SetServiceUrlOverride(const std::string& url) {
  // An empty address removes the override, and the file's service_url counts again.
  if (url.empty()) S().serviceUrl.reset();
  else S().serviceUrl = url;
}

void ServiceSettings::Reload() {
  // The override is left in place; only the file's values are forgotten.
  S().loaded = false;
  S().values.clear();
}

}  // namespace game
