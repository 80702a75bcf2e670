/*
 * Finds a motion by scanning one process-wide word list in order, so the first match wins; Set
 * replaces the whole list.
 */
#include "engine/AnimatorMotions.h"

namespace engine {

namespace {
std::vector<std::pair<std::string, Motion>>& Words() {
  static std::vector<std::pair<std::string, Motion>> words;
  return words;
}
}  // namespace

void AnimatorMotions::Set(std::vector<std::pair<std::string, Motion>> words) { Words() = std::move(words); }

Motion AnimatorMotions::Of(std::string_view name) {
  for (const auto& [word, motion] : Words()) {
    // The word "=hit" matches only "hit", while plain "hit" also matches "white".
    if (!word.empty() && word.front() == '=') {
      if (name == std::string_view(word).substr(1)) return motion;
    } else if (name.find(word) != std::string_view::npos) {
      return motion;
    }
  }
  return Motion::None;
}

bool AnimatorMotions::Empty() { return Words().empty(); }

}  // namespace engine
