#pragma once
#include <string>

namespace game {

enum class TutorialType { Dialog = 0, Buy = 1, Merge = 2, Move = 3 };

// One step of the tutorial script.
struct TutorialStep {
  TutorialType Type = TutorialType::Dialog;
  std::string Tag;
};

}  // namespace game
