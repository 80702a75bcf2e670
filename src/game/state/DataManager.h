#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "game/state/BigNumber.h"
// The models it loads, for the callers of InitXmlData.
#include "game/state/BoostState.h"
#include "game/state/GameTables.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Purse.h"
#include "game/state/SavedRecords.h"
#include "game/state/SessionCounters.h"

namespace game {

// Loads the game state each time the main scene starts and holds the rules on it (eras and
// mists, gift boxes, table draws). The values live in the models it fills: `Purse`,
// `PlayerProgress`, `BoostState`, `SessionCounters`, `GameTables` and `SavedRecords`; the
// owning features save each change at once.
class DataManager {
 public:
  static inline const std::string GemXML = "GemInfo";
  static inline const std::string RandomInfoXML = "RandomInfo";
  static inline const std::string HighRandomInfoXML = "HighRandomInfo";
  static inline const std::string DialInfoXML = "DialInfo";
  static inline const std::string OfflineInfoXML = "OfflineInfo";
  static inline const std::string mistIdKey = "mist_id";
  static inline const std::string eraKey = "era_id";
  static constexpr int MaxEra = 4;

  static bool IsRemoveMemberDialog();
  static void SetIsRemoveMemberDialog(bool value);
  // The last mist bought (0 for none) and the current era; setting saves them.
  static int CurMistId();
  static void SetCurMistId(int id);
  static int CurEra();
  static void SetCurEra(int era);
  // The income bonus of the mists bought so far (0 with none), and the highest animal level the
  // current era lets a merge reach (-1 in the last era).
  static float MistBonus();
  // Mists of an era: the chain from era x 100 while its rows belong to that era; cached.
  static int GetMistCountOfEra(int era);
  static int EraLimitedLevel();
  // The next era becomes the current one.
  static void UnlockEra();
  // The mist after the current one becomes the current one (100 when none is bought).
  static void UnlockMist();
  // The coin price of the mist after `id` (-1: the current mist, 0: none bought); none at the
  // end of the chain.
  static std::optional<BigNumber> GetMistUpgradePrice(int id);
  // Mists of the current era bought so far.
  static int GetUnlockedMistCount();
  // The mist after `id` (-1: the current mist, 0: none bought, giving 100); -1 at the end.
  static int GetNextMistId(int id);
  // The mist whose next one is `id`, 0 when none.
  static int GetLastMistID(int id);
  // Every mist of the current era is bought.
  static bool IsEraComplete();
  // A saved era outside 1..4, or a mist that cannot be current in the saved era, becomes the
  // nearest state that can; logged.
  static void CheckEraAndMist();

  // The one loading entry point of the main scene.
  static void InitXmlData();
  static void InitData();
  static void InitBuildInfo();
  static void InitGoldVip();
  // Brings saves from before level rewards and eras up to date.
  static void CheckDataTransfer();
  // The record stores checked against the board and the tables, after the tables are read.
  static void RepairRecords();
  static void GetBoxList();
  static void SetBoxList();

  // Whole seconds from 1970-01-01 00:00, local, to a local time.
  static int64_t ConvertDateTimeToLong(std::chrono::local_seconds time);
  // The wall clock as local time.
  static std::chrono::local_seconds LocalNow();
  // "h:m:s" without leading zeros.
  static std::string SecondToHours(float time);

  // Tables.
  static void InitConfig();
  static void InitBubbleReward();
  static void InitMistConfig();
  static void InitEraConfig();
  static void InitLevelConfig();
  static void InitListData();
  static void InitBuffInfo();
  static void InitGemInfo();
  // Index into BubbleRewards drawn by probability; -1 when the table is empty.
  static int GetRandomBubbleRewardIndex();
  // The gift-box level for the highest level lv from "RandomInfo" (0) or "HighRandomInfo" (1);
  // 0 (a random level) when the table has no row for lv.
  static int GetBuildBoxLv(int randomType, int lv);
  // The suffix shown after a dial prize of that reward type.
  static std::string GetRewardNameByType(const std::string& type);
};

}  // namespace game
