/*
 * Checks how saved preferences are read back: through the ManagerUserInfo getters, through
 * SavedKeys directly, and as a table of keys with kinds and defaults. The fixture tests write
 * values with SetDataByKey or PlayerPrefs, or leave them absent, then read them with a typed
 * getter and compare. The alias gives the shared environment a suite name of its own. The last
 * test walks the key table alone and needs no stored data, so it runs without the fixture.
 */
#include <string>

#include "StateTestEnv.h"
#include "game/state/NumberParse.h"
#include "game/state/SavedKeys.h"

namespace game::test {
namespace {

using PreferenceKeys = StateTestEnv;

// Nothing is written first, so the values come from the getters' own defaults. Two of them differ
// from what SavedKeys gives for the same absent key: era_id and PhoneShake read 0 here but 1 in
// DirectReadsUseTheKeyTableDefaults.
TEST_F(PreferenceKeys, AbsentEntriesReadAsTheirPerKeyDefaults) {
  // "BoxLevel" is a text entry with one default (empty); read as a number it has none.
  const std::pair<const char*, int> ints[] = {
      {"DialAdsCount", 3}, {"SoundEffect", 1},   {"SoundMusic", 1},    {"Level", 1},   {"GetMaxBuildLv", 1},
      {"BoxLevel", 0},     {"BlockNum", 4},      {"UserRank", -1},     {"equipmentId1", -1},
      {"equipmentId2", -1}, {"Exp", 0},          {"era_id", 0},        {"PhoneShake", 0}};
  for (const auto& [key, value] : ints) EXPECT_EQ(ManagerUserInfo::GetIntDataByKey(key), value) << key;
  EXPECT_EQ(ManagerUserInfo::GetFloatDataByKey("SpeedBuffNum"), 1.0f);
  EXPECT_EQ(ManagerUserInfo::GetFloatDataByKey("IncomeBuffNum"), 1.0f);
  EXPECT_EQ(ManagerUserInfo::GetFloatDataByKey("CutPriceBuffNum"), 0.0f);
  EXPECT_EQ(ManagerUserInfo::GetStringValueByKey("Name"), "");
  EXPECT_EQ(ManagerUserInfo::GetDoubleDataByKey("Coins"), 0.0);
  EXPECT_EQ(ManagerUserInfo::GetLongDataByKey("LoginTime"), 0);
}

// LoginTime and Coins are stored as strings and parsed by the typed getters. 1700000000123 does
// not fit a 32-bit int, hence the Long getter, and 12.5 has an exact binary form, so plain
// equality holds.
TEST_F(PreferenceKeys, TimestampsAndMantissasAreTextAndBadTextReadsZero) {
  ManagerUserInfo::SetDataByKey("LoginTime", std::string("1700000000123"));
  ManagerUserInfo::SetDataByKey("Coins", std::string("12.5"));
  EXPECT_EQ(ManagerUserInfo::GetLongDataByKey("LoginTime"), 1700000000123LL);
  EXPECT_EQ(ManagerUserInfo::GetDoubleDataByKey("Coins"), 12.5);

  ManagerUserInfo::SetDataByKey("LoginTime", std::string("yesterday"));
  // Common number parsers accept NaN as a double. Here it has to count as bad text, because a NaN
  // would spread through later sums and fail comparisons.
  ManagerUserInfo::SetDataByKey("Coins", std::string("NaN"));
  EXPECT_EQ(ManagerUserInfo::GetLongDataByKey("LoginTime"), 0);
  EXPECT_EQ(ManagerUserInfo::GetDoubleDataByKey("Coins"), 0.0);

  // An entry of the wrong kind is as good as absent.
  ManagerUserInfo::SetDataByKey("Level", std::string("7"));
  // The text 7 is not converted; the result is the default for Level.
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("Level"), 1);
}

TEST_F(PreferenceKeys, SaveDataReachesDiskAndSurvivesReopening) {
  ManagerUserInfo::SetDataByKey("Level", 9);
  ManagerUserInfo::SetDataByKey("SpeedBuffNum", 2.5f);
  ManagerUserInfo::SaveData();
  // The commit waits for the end of the frame, where the rest of the action joins it.
  EXPECT_TRUE(engine::PlayerPrefs::Store().SaveRequested());
  // Stands in for the end of the frame. It has to come before Open, so that the reads below find
  // the committed values on disk.
  engine::PlayerPrefs::Save();
  ASSERT_TRUE(engine::PlayerPrefs::Open(DataDir() / "prefs.db"));
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("Level"), 9);
  EXPECT_EQ(ManagerUserInfo::GetFloatDataByKey("SpeedBuffNum"), 2.5f);
}

// An unlisted key such as not_a_key is no error here; it reads 0.
TEST_F(PreferenceKeys, DirectReadsUseTheKeyTableDefaults) {
  const std::pair<const char*, int> ints[] = {
      {"era_id", 1},          {"mist_id", 0},       {"recent_level_reward", 1}, {"PhoneShake", 1},
      {"key_captureLevel", 1}, {"Last Level", 1},   {"level", 1},               {"length", 140},
      {"animals", 3},          {"DialAdsCount", 3}, {"UserRank", -1},           {"not_a_key", 0}};
  for (const auto& [key, value] : ints) EXPECT_EQ(SavedKeys::GetInt(key), value) << key;
  EXPECT_EQ(SavedKeys::GetFloat("multiple"), 1.0f);
  EXPECT_EQ(SavedKeys::GetFloat("SpeedBuffNum"), 1.0f);

  // A stored value wins over the table default, so era_id now reads 3 instead of 1.
  engine::PlayerPrefs::SetInt("era_id", 3);
  EXPECT_EQ(SavedKeys::GetInt("era_id"), 3);
}

// A key made of a fixed start plus a level or id resolves to the entry for that start:
// level_reward_claimed12 lands on level_reward_claimed. Case counts, so Diamond and diamond_1000
// reach different entries.
TEST_F(PreferenceKeys, KeysWithALevelOrIdFindTheirPrefixEntry) {
  struct Case {
    const char* key;
    const char* entry;
  };
  const Case cases[] = {{"level_reward_claimed12", "level_reward_claimed"},
                        {"level_reward_claim_time3", "level_reward_claim_time"},
                        {"unlockBuildingReward7", "unlockBuildingReward"},
                        {"offlineTimes2", "offlineTimes"},
                        {"diamond_1000", "diamond_"},
                        {"norvafirst_merge", "norva"},
                        {"CPE_Completed_42", "CPE_Completed_"},
                        {"level", "level"},
                        {"Diamond", "Diamond"}};
  for (const auto& c : cases) {
    const SavedKeys::Entry* e = SavedKeys::Find(c.key);
    ASSERT_NE(e, nullptr) << c.key;
    EXPECT_EQ(e->key, c.entry) << c.key;
  }
  EXPECT_EQ(SavedKeys::Find("norva"), nullptr);  // a prefix alone is no key
  // Beginning like a plain key is not enough: the extra s must not resolve to a shorter entry.
  EXPECT_EQ(SavedKeys::Find("Levels"), nullptr);
  EXPECT_EQ(SavedKeys::Find("level_reward_claim_time3")->kind, SavedKeys::Kind::String);
  EXPECT_EQ(SavedKeys::Find("LoginTime")->kind, SavedKeys::Kind::Long);
  EXPECT_EQ(SavedKeys::Find("Coins")->kind, SavedKeys::Kind::Double);
}

// Starting j after i compares each pair once. Defaults are held as text, so one that does not
// parse would otherwise surface when an absent key is read. String entries are skipped, as any
// text suits them.
TEST(SavedKeysTable, EveryKeyIsListedOnceAndDefaultsMatchTheirKind) {
  const auto all = SavedKeys::All();
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i].key, all[j].key);
    const auto kind = all[i].kind;
    if (kind == SavedKeys::Kind::Int || kind == SavedKeys::Kind::Long) {
      EXPECT_TRUE(NumberParse::Long(all[i].fallback).has_value()) << all[i].key;
    } else if (kind == SavedKeys::Kind::Float || kind == SavedKeys::Kind::Double) {
      EXPECT_TRUE(NumberParse::Double(all[i].fallback).has_value()) << all[i].key;
    }
  }
}

}  // namespace
}  // namespace game::test
