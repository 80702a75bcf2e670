#pragma once
#include <string>

namespace game {

// What the runners earn against their own worth (what a lap pays): a running boost's factor (1 without one) plus
// the bonus of the mists bought. The HUD's "Income" and the mist panel show this one figure.
class IncomeFactor {
 public:
  // The factor now.
  static float Now();
  // The factor with the mists' bonus at `mistBonus` instead, the boost as it is now.
  static float WithMistBonus(float mistBonus);
  // "450%" for 4.5: whole percents, up to two decimals where the table has them.
  static std::string Percent(float factor);
};

}  // namespace game
