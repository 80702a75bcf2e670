#pragma once
#include "game/presentation/SystemLanguage.h"

namespace game {

// The device language as it was the first time the game asked ("IsSetLanguage",
// "DefaultLanguage"); a later change of the device language does not change it.
class RecordedLanguage {
 public:
  static SystemLanguage Get();
  // Chinese, simplified or traditional.
  static bool IsChinese();
};

}  // namespace game
