#pragma once

namespace game {

// One boost or equipment level.
struct ModelBuff {
  int BuffId = 0;
  int BuffLv = 0;
  int BuffState = 0;  // 0 next to buy, 1 owned, 2 locked; worked out again at every load
  int BuffType = 0;
};

}  // namespace game
