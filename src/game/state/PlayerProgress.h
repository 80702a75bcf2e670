#pragma once
#include <vector>

#include "game/state/BigNumber.h"

namespace game {

// How far the player has come: level and experience, the animals reached and buyable, the board
// and runner limits, the gift boxes waiting, the free animal, the membership, the equipment owned,
// and the era and mist (cached from their saved keys by `DataManager::CurEra` / `CurMistId`).
struct PlayerProgress {
  BigNumber incomeSec;  // base coins per second of the runners

  int exp = 0;
  int allExp = 0;
  int lv = 0;

  int getMaxBuildLv = 1;      // highest animal level reached
  int maxBuildByCoinLv = 1;   // highest animal level buyable with coins
  int showBuildBuyLv = 0;     // level on the quick-buy button
  std::vector<int> boxLevel;  // gift boxes waiting to drop; 0 means a random level
  int boxNum = 0;
  int isFree = 0;  // a free animal is on offer
  int roleNum = 0;
  int roleMaxNum = 1;
  int MaxBlocksOfLevel = -1;
  int isGoldVip = -1;
  int equipmentId1 = 0;
  int equipmentId2 = 0;
  int curMistId = -1;  // cache of "mist_id"; -1 until read
  int curEra = -1;     // cache of "era_id"; -1 until read

  static PlayerProgress& Get() {
    static PlayerProgress progress;
    return progress;
  }
  // Back to the values before loading, as in a fresh process.
  void Reset() { *this = PlayerProgress{}; }
};

}  // namespace game
