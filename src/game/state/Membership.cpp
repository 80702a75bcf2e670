/*
 * Answers the membership question from DataManager's flag; only 1 counts.
 */
#include "game/state/Membership.h"

#include "game/state/DataManager.h"

namespace game {

bool Membership::IsMember() { return DataManager::isGoldVip == 1; }

}  // namespace game
