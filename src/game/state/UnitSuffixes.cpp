/*
 * Holds one process-wide suffix table that Set replaces as a whole; the getters return references
 * into it, so a reference must not be kept across a later Set.
 */
#include "game/state/UnitSuffixes.h"

#include <utility>

namespace {
const std::string kNoSuffix;
}  // namespace

std::vector<std::string>& UnitSuffixes::Parts() {
  static std::vector<std::string> parts;
  return parts;
}

void UnitSuffixes::Set(std::vector<std::string> parts) { Parts() = std::move(parts); }

const std::string& UnitSuffixes::Get(int units) {
  const auto& parts = Parts();
  if (units < 0 || units >= static_cast<int>(parts.size())) return kNoSuffix;
  return parts[units];
}

const std::string& UnitSuffixes::GetOrLast(int units) {
  const auto& parts = Parts();
  if (units < 1 || parts.size() < 2) return kNoSuffix;
  const int last = static_cast<int>(parts.size()) - 1;
  // With four rows, 9 gives row 3 here, while Get(9) gives the empty suffix.
  return parts[units < last ? units : last];
}

int UnitSuffixes::Count() { return static_cast<int>(Parts().size()); }
