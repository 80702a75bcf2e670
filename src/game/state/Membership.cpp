/*
 * Reads membership from the player progress; only 1 counts, so the initial -1 means no.
 */
#include "game/state/Membership.h"

#include "game/state/PlayerProgress.h"

namespace game {

bool Membership::IsMember() { return PlayerProgress::Get().isGoldVip == 1; }

}  // namespace game
