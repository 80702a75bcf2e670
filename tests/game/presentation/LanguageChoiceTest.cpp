/*
 * Checks how the device language is chosen and what follows from it. A test sets the locale
 * variables or an override, DeviceLanguage turns that into a SystemLanguage, and the text table,
 * the XML section, the task description field and the font are each derived from it.
 * RecordedLanguage is the exception: it keeps the first language it saw in the saved data. The
 * environment and the session's language fields outlive a test, so the fixture puts them back.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "PresentationTestEnv.h"
#include "game/presentation/DeviceLanguage.h"
#include "game/presentation/LanguageSelector.h"
#include "game/presentation/Localization.h"
#include "game/presentation/RecordedLanguage.h"
#include "game/presentation/i18n.h"
#include "game/state/ManagerUserInfo.h"
#include "game/state/SessionCounters.h"
#include "game/state/XMLFileMgr.h"

namespace game::test {
namespace {

// Sets or clears the locale variables for one test and puts the old values back.
class LocaleEnv {
 public:
  LocaleEnv() {
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      // Each value is copied, because a later setenv may invalidate the pointer. nullopt means the
      // variable was not set, so the destructor removes it instead of setting it to an empty text.
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  ~LocaleEnv() {
    for (size_t i = 0; i < kNames.size(); ++i)
      saved_[i] ? setenv(kNames[i], saved_[i]->c_str(), 1) : unsetenv(kNames[i]);
  }
  // A null argument removes its variable. The arguments must stay in the order of kNames, as the
  // two arrays are matched by index.
  void Set(const char* all, const char* messages, const char* lang) {
    const char* values[] = {all, messages, lang};
    for (size_t i = 0; i < kNames.size(); ++i) values[i] ? setenv(kNames[i], values[i], 1) : unsetenv(kNames[i]);
  }

 private:
  // Shared order for saved_ and for the values in Set. It is also the order of precedence that the
  // tests expect, strongest first.
  static inline const std::vector<const char*> kNames = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

class LanguageChoiceTest : public PresentationTestEnv {
 protected:
  void SetUp() override {
    PresentationTestEnv::SetUp();
    // The session fields are shared by the whole process. Without this a language remembered by an
    // earlier test would answer for this one.
    SessionCounters::Get().IsSetLanguage = false;
    SessionCounters::Get().DefaultLanguage = 0;
  }
  void TearDown() override {
    SessionCounters::Get().IsSetLanguage = false;
    SessionCounters::Get().DefaultLanguage = 0;
    PresentationTestEnv::TearDown();
  }
  // Built before SetUp and destroyed after TearDown, so the variables are restored even when an
  // assertion ends the test early.
  LocaleEnv env;
};

// One value of LANG and what must follow from it. The text table code and the XML section are
// separate columns because they can differ: Russian has its own XML section but uses the "en" text
// table.
struct Device {
  const char* locale;
  SystemLanguage language;
  const char* code;
  const char* section;
  const char* taskField;
  bool chinese;
  const char* font;
};

TEST_F(LanguageChoiceTest, EveryDeviceLanguageChoosesItsTablesAndFont) {
  // The rows cover script and region forms of Chinese, encodings and modifiers after the language,
  // the "C" locale and an unknown language. Plain "zh" gives its own enum value yet ends at the
  // same tables as Simplified Chinese, and the unknown "xx_YY" ends at the English ones.
  const std::vector<Device> devices = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zh-CN", "Chinese", "Desc_CN", true, "SourceHanSansCN-Normal"},
      {"zh", SystemLanguage::Chinese, "zh-CN", "Chinese", "Desc_CN", true, "SourceHanSansCN-Normal"},
      {"zh_Hans_SG", SystemLanguage::ChineseSimplified, "zh-CN", "Chinese", "Desc_CN", true, "SourceHanSansCN-Normal"},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "zh-TW", "TW", "Desc_TW", false, ""},
      {"zh_HK", SystemLanguage::ChineseTraditional, "zh-TW", "TW", "Desc_TW", false, ""},
      {"de_AT.UTF-8", SystemLanguage::German, "de", "German", "Desc_DE", false, ""},
      {"ja_JP.UTF-8", SystemLanguage::Japanese, "ja", "Japanese", "Desc_JP", false, ""},
      {"ko_KR.UTF-8", SystemLanguage::Korean, "ko", "Korean", "Desc_KR", false, ""},
      {"ru_RU.UTF-8", SystemLanguage::Russian, "en", "Russian", "Desc_RU", false, ""},
      {"es_ES.UTF-8", SystemLanguage::Spanish, "en", "English", "Desc_EN", false, ""},
      {"ar_EG.UTF-8", SystemLanguage::Arabic, "en", "English", "Desc_EN", false, ""},
      {"en_GB.UTF-8@euro", SystemLanguage::English, "en", "English", "Desc_EN", false, ""},
      {"C", SystemLanguage::English, "en", "English", "Desc_EN", false, ""},
      {"xx_YY", SystemLanguage::Unknown, "en", "English", "Desc_EN", false, ""},
  };
  for (const Device& d : devices) {
    SCOPED_TRACE(d.locale);
    // LC_ALL and LC_MESSAGES are removed, since either would win over the LANG under test.
    env.Set(nullptr, nullptr, d.locale);
    DeviceLanguage::ConnectXmlTable();
    EXPECT_EQ(DeviceLanguage::Current(), d.language);
    EXPECT_EQ(LanguageSelector::TextTableCode(DeviceLanguage::Current()), d.code);
    EXPECT_EQ(XMLFileMgr::GetSysLanguage(), d.section);
    EXPECT_EQ(XMLFileMgr::GetTaskDescSuffix(), d.taskField);
    // True for Simplified and plain Chinese only, the same rows that expect the Chinese font.
    // Traditional Chinese is false here, unlike in RecordedLanguage::IsChinese.
    EXPECT_EQ(LanguageSelector::IsChinese(), d.chinese);
    EXPECT_EQ(i18n::GetTextFont(), d.font);
  }
}

TEST_F(LanguageChoiceTest, LocaleVariablesInOrderAndTheCommandLineOverride) {
  // Three different languages, so the result tells which variable was used.
  env.Set("de_DE.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8");
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::German);
  env.Set("", "ja_JP.UTF-8", "ko_KR.UTF-8");  // an empty variable does not count
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Japanese);
  env.Set(nullptr, nullptr, "ko_KR.UTF-8");
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Korean);
  // With no variable left the language is English, not Unknown.
  env.Set(nullptr, nullptr, nullptr);
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::English);

  // LC_ALL stays German beneath the overrides, so a Chinese result can only come from the
  // override.
  env.Set("de_DE.UTF-8", nullptr, nullptr);
  DeviceLanguage::SetOverride("zh-CN");
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(XMLFileMgr::GetSysLanguage(), "Chinese");
  DeviceLanguage::SetOverride("zh-TW");
  EXPECT_EQ(XMLFileMgr::GetSysLanguage(), "TW");
  DeviceLanguage::SetOverride("");
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::German);
}

TEST_F(LanguageChoiceTest, SelectorSetsTheTextTableWhenItWakes) {
  DeviceLanguage::SetOverride("zh-CN");
  // Adding the component wakes it, so the table can be checked straight away without running a
  // frame.
  S().AddRoot("LanguageSelector")->AddComponent<LanguageSelector>();
  EXPECT_EQ(Localization::CurrentLanguage(), "zh-CN");
  EXPECT_EQ(Localization::GetTextValue("NoMoreCoin"), "金币不足");

  DeviceLanguage::SetOverride("ru");
  // A second selector is added because the table is chosen on waking. It must replace the "zh-CN"
  // set by the first, and "ru" leads to "en".
  S().AddRoot("LanguageSelector2")->AddComponent<LanguageSelector>();
  EXPECT_EQ(Localization::CurrentLanguage(), "en");
  EXPECT_EQ(Localization::GetTextValue("NoMoreCoin"), "Not enough coins");
}

TEST_F(LanguageChoiceTest, ShippedTablesServeEachDevice) {
  struct Case {
    const char* lang;
    const char* animal;    // XML table, section of the device language
    const char* noCoins;   // text table, with English behind it
  };
  // Russian mixes its sources: the animal name comes from the Russian XML section and the coin
  // message from the English text table. Spanish and Arabic take both in English.
  const std::vector<Case> cases = {
      {"ru", "Паук", "Not enough coins"},  {"zh-CN", "蜘蛛", "金币不足"},       {"zh-TW", "蜘蛛", "金幣不足"},
      {"es", "Spider", "Not enough coins"}, {"ar", "Spider", "Not enough coins"}, {"de", "Spinne", "Nicht genug Münzen"},
      {"ja", "クモ", "コインが足りません"},   {"ko", "거미", "코인이 부족해요"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    ResetTexts();
    DeviceLanguage::SetOverride(c.lang);
    S().AddRoot("LanguageSelector")->AddComponent<LanguageSelector>();
    EXPECT_EQ(XMLFileMgr::GetContentByKey("Building1"), c.animal);
    // Getting the key itself back would mean that no text was found. The wording is not checked,
    // only that there is one.
    EXPECT_NE(XMLFileMgr::GetContentByKey("BuildingDesc50"), "BuildingDesc50");
    EXPECT_EQ(Localization::GetTextValue("NoMoreCoin"), c.noCoins);
  }
}

TEST_F(LanguageChoiceTest, RecordedLanguageStaysTheFirstOne) {
  DeviceLanguage::SetOverride("zh-TW");
  // The first Get also writes the record, which the two saved values below confirm.
  EXPECT_EQ(RecordedLanguage::Get(), SystemLanguage::ChineseTraditional);
  EXPECT_TRUE(RecordedLanguage::IsChinese());  // the 500 multiplier counts traditional Chinese
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("IsSetLanguage"), 1);
  // Saved as the number of the enum value, so renumbering SystemLanguage would change the meaning
  // of existing records.
  EXPECT_EQ(ManagerUserInfo::GetIntDataByKey("DefaultLanguage"), static_cast<int>(SystemLanguage::ChineseTraditional));

  // A later launch on a device switched to English: the texts follow, the record does not.
  SessionCounters::Get().IsSetLanguage = false;
  // Clearing the session fields while keeping the saved data imitates a new launch, so the next
  // Get has to rely on the record.
  SessionCounters::Get().DefaultLanguage = 0;
  DeviceLanguage::SetOverride("en");
  EXPECT_EQ(XMLFileMgr::GetSysLanguage(), "English");
  EXPECT_EQ(RecordedLanguage::Get(), SystemLanguage::ChineseTraditional);
  EXPECT_TRUE(RecordedLanguage::IsChinese());

  // With the saved record and the session flag both cleared, the next Get chooses afresh from the
  // device, which is now English.
  engine::PlayerPrefs::DeleteAll();
  SessionCounters::Get().IsSetLanguage = false;
  EXPECT_EQ(RecordedLanguage::Get(), SystemLanguage::English);
  EXPECT_FALSE(RecordedLanguage::IsChinese());
}

}  // namespace
}  // namespace game::test
