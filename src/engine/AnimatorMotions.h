#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// How the front end shows an animator state or trigger: the game names the motion each word of
// its state names stands for (a content table), the front end draws the motion.
enum class Motion { None, Shake, Fade, Show, Swell, Spin, Hop, Pulse };

class AnimatorMotions {
 public:
  // Words in order of precedence; a word matches any part of a lower-case name, a word starting
  // with "=" only the whole name.
  static void Set(std::vector<std::pair<std::string, Motion>> words);
  // The motion of a lower-case state or trigger name; None when no word matches.
  static Motion Of(std::string_view lowerName);
  static bool Empty();
};

}  // namespace engine
