/*
 * Keeps one callable per mini-game in a shared table indexed by the enum's value, so the table
 * size must match the number of games.
 */
#include "game/flow/ChallengeEntries.h"

#include <array>
#include <utility>

namespace game {

namespace {
// Built on first use, so it is ready however early a game registers.
std::array<ChallengeEntries::Enter, 3>& Table() {
  static std::array<ChallengeEntries::Enter, 3> table;
  return table;
}
}  // namespace

void ChallengeEntries::Set(ChallengeGame game, Enter enter) { Table()[static_cast<size_t>(game)] = std::move(enter); }

bool ChallengeEntries::Has(ChallengeGame game) { return static_cast<bool>(Table()[static_cast<size_t>(game)]); }

bool ChallengeEntries::Run(ChallengeGame game) {
  const Enter& enter = Table()[static_cast<size_t>(game)];
  if (!enter) return false;
  enter();
  return true;
}

}  // namespace game
