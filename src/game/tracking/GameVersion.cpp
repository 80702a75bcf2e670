/*
 * Tells whether a remote version is newer by splitting both texts at the dots and comparing the
 * numbers from the left.
 */
#include "game/tracking/GameVersion.h"

#include <optional>
#include <vector>

namespace game {

namespace {
std::optional<std::vector<long>> Parts(const std::string& v) {
  std::vector<long> parts;
  size_t at = 0;
  while (true) {
    const size_t dot = v.find('.', at);
    const std::string p = v.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
    // With at most 9 digits the value fits even a 32-bit long, so std::stol does not throw.
    if (p.empty() || p.size() > 9 || p.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    parts.push_back(std::stol(p));
    if (dot == std::string::npos) break;
    at = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  // Missing parts count as 0, which makes "1.2" equal to "1.2.0".
  parts.resize(4, 0);
  return parts;
}
}  // namespace

bool GameVersion::NeedsUpdate(const std::string& local, const std::string& remote) {
  if (remote.empty() || remote == local) return false;
  const auto r = Parts(remote), l = Parts(local);
  if (!r || !l) return false;
  return *r > *l;
}

}  // namespace game
