#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/state/BigNumber.h"
#include "game/state/BubbleReward.h"
#include "game/state/EraConfig.h"
#include "game/state/FieldMap.h"
#include "game/state/LevelConfig.h"
#include "game/state/MistConfig.h"
#include "game/state/ModelAnimals.h"
#include "game/state/ModelBuff.h"
#include "game/state/ModelBuild.h"
#include "game/state/ModelTask.h"

namespace game {

// Every value of the game state with its value before loading. A new value goes here, so that
// Reset cannot miss it.
struct DataManagerState {
  // Wallets and income.
  BigNumber coins;
  BigNumber incomeAll;  // every coin ever earned
  BigNumber pathCoins;
  BigNumber diamond;
  BigNumber incomeSec;  // base coins per second of the runners

  int exp = 0;
  int allExp = 0;
  int lv = 0;

  // Boost factors and the seconds left of each boost.
  float buffIncome = 1;
  float buffSpeed = 1;
  float buffCutPrice = 0;
  float buffSpeedTime = 0;
  float buffIncomeTime = 0;
  float buffAutoMergeTime = 0;
  float speedUpTimeLimit = 10800;
  float autoMergeTimeLimit = 1800;

  int getMaxBuildLv = 1;     // highest animal level reached
  int maxBuildByCoinLv = 1;  // highest animal level buyable with coins
  int showBuildBuyLv = 0;    // level on the quick-buy button
  std::vector<int> boxLevel;  // gift boxes waiting to drop; 0 means a random level
  int boxNum = 0;
  int isFree = 0;
  float freeTime = 0;
  float curOnLineTime = 0;
  int64_t offLineTimeSec = 0;
  int offLineMultiple = 0;
  int roleNum = 0;
  int roleMaxNum = 1;
  int MaxBlocksOfLevel = -1;
  int isGoldVip = -1;
  int equipmentId1 = 0;
  int equipmentId2 = 0;
  bool hasBuffType1 = false;
  float balloonShowInterval = 1800;
  int rank = 999;
  int curMistId = -1;  // cache of "mist_id"; -1 until read
  int curEra = -1;     // cache of "era_id"; -1 until read
  bool isChallengeWin = false;
  int ChallengeRewardRatio = 1;
  int showInterstitialNum = 0;
  int DefaultLanguage = 0;
  bool IsSetLanguage = false;

  // Configuration rows and look-ups.
  FieldMap userConfigDic;      // level row of the current player level
  FieldMap nextUserConfigDic;  // and of the next one
  FieldMapList buildConfigList;
  FieldMapList AnimalsConfigList;
  FieldMapList buffConfigList;
  FieldMapList taskConfigList;
  FieldMapList GemConfigList;
  FieldMapList UnitConfigList;
  FieldMapList DialConfigList;
  FieldMapList HighRandomConfigList;
  FieldMapList RandomConfigList;
  std::vector<BubbleReward> BubbleRewards;
  std::map<int, MistConfig> MistMap;
  std::map<int, int> EraMistCountMap;
  std::map<int, EraConfig> EraMap;
  std::map<int, EraConfig> LevelEraMap;  // animal level to its era
  std::map<int, LevelConfig> LevelMap;

  // Saved records.
  std::vector<ModelBuild> buildInfoList;
  std::vector<ModelAnimals> AnimalsInfoList;
  std::vector<ModelBuff> buffInfoList;
  std::vector<ModelTask> taskInfoList;
};

// The whole game state, process-wide. InitXmlData rebuilds it from the saved data and the
// shipped tables each time the main scene starts; the owning features save each change at once.
class DataManager {
 public:
  static inline DataManagerState data;
  // Back to the values before loading, as in a fresh process.
  static void Reset() { data = DataManagerState{}; }

  // The state under the names the game knows it by.
  // Wallets and income.
  static inline BigNumber& coins = data.coins;
  static inline BigNumber& incomeAll = data.incomeAll;
  static inline BigNumber& pathCoins = data.pathCoins;
  static inline BigNumber& diamond = data.diamond;
  static inline BigNumber& incomeSec = data.incomeSec;

  static inline int& exp = data.exp;
  static inline int& allExp = data.allExp;
  static inline int& lv = data.lv;

  // Boost factors and the seconds left of each boost.
  static inline float& buffIncome = data.buffIncome;
  static inline float& buffSpeed = data.buffSpeed;
  static inline float& buffCutPrice = data.buffCutPrice;
  static inline float& buffSpeedTime = data.buffSpeedTime;
  static inline float& buffIncomeTime = data.buffIncomeTime;
  static inline float& buffAutoMergeTime = data.buffAutoMergeTime;
  static inline float& speedUpTimeLimit = data.speedUpTimeLimit;
  static inline float& autoMergeTimeLimit = data.autoMergeTimeLimit;

  static inline int& getMaxBuildLv = data.getMaxBuildLv;
  static inline int& maxBuildByCoinLv = data.maxBuildByCoinLv;
  static inline int& showBuildBuyLv = data.showBuildBuyLv;
  static inline std::vector<int>& boxLevel = data.boxLevel;
  static inline int& boxNum = data.boxNum;
  static inline int& isFree = data.isFree;
  static inline float& freeTime = data.freeTime;
  static inline float& curOnLineTime = data.curOnLineTime;
  static inline int64_t& offLineTimeSec = data.offLineTimeSec;
  static inline int& offLineMultiple = data.offLineMultiple;
  static inline int& roleNum = data.roleNum;
  static inline int& roleMaxNum = data.roleMaxNum;
  static inline int& MaxBlocksOfLevel = data.MaxBlocksOfLevel;
  static inline int& isGoldVip = data.isGoldVip;
  static inline int& equipmentId1 = data.equipmentId1;
  static inline int& equipmentId2 = data.equipmentId2;
  static inline bool& hasBuffType1 = data.hasBuffType1;
  static inline float& balloonShowInterval = data.balloonShowInterval;
  static inline int& rank = data.rank;
  static inline int& curMistId = data.curMistId;
  static inline int& curEra = data.curEra;
  static inline bool& isChallengeWin = data.isChallengeWin;
  static inline int& ChallengeRewardRatio = data.ChallengeRewardRatio;
  static inline int& showInterstitialNum = data.showInterstitialNum;
  static inline int& DefaultLanguage = data.DefaultLanguage;
  static inline bool& IsSetLanguage = data.IsSetLanguage;

  // Configuration rows and look-ups.
  static inline FieldMap& userConfigDic = data.userConfigDic;
  static inline FieldMap& nextUserConfigDic = data.nextUserConfigDic;
  static inline FieldMapList& buildConfigList = data.buildConfigList;
  static inline FieldMapList& AnimalsConfigList = data.AnimalsConfigList;
  static inline FieldMapList& buffConfigList = data.buffConfigList;
  static inline FieldMapList& taskConfigList = data.taskConfigList;
  static inline FieldMapList& GemConfigList = data.GemConfigList;
  static inline FieldMapList& UnitConfigList = data.UnitConfigList;
  static inline FieldMapList& DialConfigList = data.DialConfigList;
  static inline FieldMapList& HighRandomConfigList = data.HighRandomConfigList;
  static inline FieldMapList& RandomConfigList = data.RandomConfigList;
  static inline std::vector<BubbleReward>& BubbleRewards = data.BubbleRewards;
  static inline std::map<int, MistConfig>& MistMap = data.MistMap;
  static inline std::map<int, int>& EraMistCountMap = data.EraMistCountMap;
  static inline std::map<int, EraConfig>& EraMap = data.EraMap;
  static inline std::map<int, EraConfig>& LevelEraMap = data.LevelEraMap;
  static inline std::map<int, LevelConfig>& LevelMap = data.LevelMap;

  // Saved records.
  static inline std::vector<ModelBuild>& buildInfoList = data.buildInfoList;
  static inline std::vector<ModelAnimals>& AnimalsInfoList = data.AnimalsInfoList;
  static inline std::vector<ModelBuff>& buffInfoList = data.buffInfoList;
  static inline std::vector<ModelTask>& taskInfoList = data.taskInfoList;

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
