/*
 * Joins two pieces of text and decides on the space between them from the bytes that meet.
 */
#include "game/challenges/runner/RunnerText.h"

#include <cctype>

namespace game::runner {

namespace {
bool Latin(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
}  // namespace

std::string RunnerText::Join(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return a + b;
  const char last = a.back(), first = b.front();
  // The size is in bytes: "m" or "km" stays attached, "lassos" does not.
  const bool unit = b.size() <= 2 && Latin(first);  // "140m"
  const bool space = !unit && (Latin(last) || last == ':' || Latin(first));
  return space ? a + " " + b : a + b;
}

}  // namespace game::runner
