/*
 * Checks the two text stores and the label component that reads one of them. Localization merges
 * the key = text files of a language folder and falls back to English for a missing key; the XML
 * table holds one section per language and serves the i18n labels. The fixture writes a small
 * assets folder and points the resources at it, and each test picks a language through
 * ChangeLanguage or the device override before it reads. The rest covers numbered formatting,
 * Arabic reshaping and the colour palette.
 */
#include <string>

#include "PresentationTestEnv.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/presentation/ArabicText.h"
#include "game/presentation/Localization.h"
#include "game/presentation/StringExtensions.h"
#include "game/presentation/TextTable.h"
#include "game/presentation/i18n.h"

namespace game::test {
namespace {

// The search moves on by one character after a match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A small assets folder of its own: two English files, one Chinese file, the XML table.
class TextTablesTest : public PresentationTestEnv {
 protected:
  // The base has to run first, because WriteFile puts its files below the folder made there. The
  // base's TearDown points the resources back to the real assets.
  void SetUp() override {
    PresentationTestEnv::SetUp();
    WriteFile("assets/Localization/en/a_common.txt",
              "\xEF\xBB\xBF# shared\n"
              "hello = Hello\n"
              "two_lines = First\\nSecond\n"
              "only_en = English only\n"
              "  spaced   =   padded text  \r\n"
              "formula = a = b\n"
              "not a pair\n");
    WriteFile("assets/Localization/en/b_shop.txt", "shop_title = Shop\nhello = Hello again\n");
    WriteFile("assets/Localization/en/notes.md", "ignored = not a table\n");
    WriteFile("assets/Localization/zh-CN/common.txt", "hello = 你好\nshop_title = 商店\n");
    // Greeting exists in English only, and part of its text is in a CDATA section.
    WriteFile("assets/Config/LocalizeXML.xml",
              "<language><English><Title>Ark</Title><Greeting>Hello <![CDATA[friend]]></Greeting></English>"
              "<Chinese><Title>方舟</Title></Chinese></language>");
    engine::Resources::SetAssetsDir(DataDir() / "assets");
  }
};

TEST_F(TextTablesTest, EveryFileOfTheFolderIsReadAndMerged) {
  EXPECT_EQ(Localization::GetTextValue("hello"), "Hello");  // first file in name order wins
  EXPECT_EQ(Localization::GetTextValue("shop_title"), "Shop");
  EXPECT_EQ(Localization::GetTextValue("two_lines"), "First\nSecond");
  EXPECT_EQ(Localization::GetTextValue("spaced"), "padded text");
  // Only the first equals sign splits the line, so the second stays in the text.
  EXPECT_EQ(Localization::GetTextValue("formula"), "a = b");
  // The .md file in the same folder is not read as a table, so the lookup hands back the key
  // itself.
  EXPECT_EQ(Localization::GetTextValue("ignored"), "ignored");
  const std::string log = LogText();
  EXPECT_NE(log.find("a_common.txt line 7 is not \"key = text\""), std::string::npos) << log;
  EXPECT_NE(log.find("b_shop.txt line 2 repeats the key hello"), std::string::npos) << log;
}

TEST_F(TextTablesTest, MissingKeysFallBackToEnglishKeyByKey) {
  Localization::ChangeLanguage("zh-CN");
  EXPECT_EQ(Localization::CurrentLanguage(), "zh-CN");
  EXPECT_EQ(Localization::GetTextValue("hello"), "你好");
  EXPECT_EQ(StringExtensions::Localize("shop_title"), "商店");
  EXPECT_EQ(Localization::GetTextValue("only_en"), "English only");

  EXPECT_EQ(Localization::GetTextValue("nowhere"), "nowhere");
  EXPECT_EQ(Localization::GetTextValue("nowhere"), "nowhere");
  // A key missing in both languages is logged once, though it was looked up twice.
  EXPECT_EQ(Count(LogText(), "no text for key nowhere"), 1u);

  Localization::ChangeLanguage("ko");  // no Korean folder: all English
  EXPECT_EQ(Localization::GetTextValue("hello"), "Hello");
  EXPECT_NE(LogText().find("no texts for ko"), std::string::npos);
}

TEST_F(TextTablesTest, FormatFillsNumberedPlaces) {
  EXPECT_EQ(StringExtensions::Format("{0}:{1}:{2}", {"01", "02", "03"}), "01:02:03");
  EXPECT_EQ(StringExtensions::Format("{1} before {0}", {"a", "b"}), "b before a");
  // Doubled braces give plain ones, so {{0}} becomes {0}. Place 3 has no value and {x is never
  // closed, so both stay as written.
  EXPECT_EQ(StringExtensions::Format("{{0}} {0} {3} {x", {"v"}), "{0} v {3} {x");
}

TEST_F(TextTablesTest, LabelledTextsReadTheXmlTableInTheDeviceLanguage) {
  DeviceLanguage::SetOverride("zh-CN");
  engine::Node* node = S().AddRoot("label", true);
  auto* text = node->AddComponent<engine::Text>();
  {
    engine::Engine::BuildScope scope;  // wired before it wakes, as a scene builder does
    node->AddComponent<i18n>()->m_tag = "Title";
  }
  EXPECT_EQ(text->text(), "方舟");
  EXPECT_EQ(text->font, i18n::kChineseFontName);

  // The table was read in Chinese once; a key missing there shows as the key.
  auto* missing = S().AddRoot("missing", true);
  auto* missingText = missing->AddComponent<engine::Text>();
  missingText->SetText("before");
  {
    engine::Engine::BuildScope scope;
    missing->AddComponent<i18n>()->m_tag = "Greeting";
  }
  // English has a Greeting, but this table doesn't fall back to it the way Localization does. The
  // label shows the key, and the earlier text is replaced.
  EXPECT_EQ(missingText->text(), "Greeting");
}

TEST_F(TextTablesTest, TraditionalChineseKeepsTheTextsOwnFont) {
  DeviceLanguage::SetOverride("zh-TW");
  engine::Node* node = S().AddRoot("label", true);
  auto* text = node->AddComponent<engine::Text>();
  // A font name of the test's own, so that any change made by the label would show.
  text->font = "Rounded";
  {
    engine::Engine::BuildScope scope;
    node->AddComponent<i18n>()->m_tag = "Title";
  }
  EXPECT_EQ(text->font, "Rounded");
  EXPECT_EQ(text->text(), "Title");  // the fixture has no TW section
}

TEST_F(TextTablesTest, ArabicDevicesReadEnglishAndReshapeIt) {
  // The table is replaced before a label reads it, because it is read once and then kept.
  WriteFile("assets/Config/LocalizeXML.xml", "<language><English><Hi>سلام</Hi><Lv>Level 5</Lv></English></language>");
  DeviceLanguage::SetOverride("ar");
  engine::Node* node = S().AddRoot("label", true);
  auto* text = node->AddComponent<engine::Text>();
  text->font = "Rounded";
  {
    engine::Engine::BuildScope scope;
    node->AddComponent<i18n>()->m_tag = "Hi";
  }
  // Joined forms in display order: meem (isolated), lam-alef (final), seen (initial).
  EXPECT_EQ(text->text(), "\uFEE1\uFEFC\uFEB3");
  EXPECT_EQ(text->font, "Rounded");
  // Text without Arabic letters comes back unchanged, digits included.
  EXPECT_EQ(ArabicText::Reshape("Level 5"), "Level 5");
  // Each line is put into display order on its own, while the lines keep their sequence.
  EXPECT_EQ(ArabicText::Reshape("سلام\nسلام"), "\uFEE1\uFEFC\uFEB3\n\uFEE1\uFEFC\uFEB3");
}

TEST_F(TextTablesTest, WrappedArabicBreaksBetweenWordsAndReshapesEachLine) {
  // Width for four letters at font size 10: each word gets its own line, in its own order.
  EXPECT_EQ(ArabicText::ReshapeWrapped("سلام سلام", 20.0f, 10), "\uFEE1\uFEFC\uFEB3\n\uFEE1\uFEFC\uFEB3");
  // At 500 both words fit on one line, so the result has to equal plain reshaping without a break.
  EXPECT_EQ(ArabicText::ReshapeWrapped("سلام سلام", 500.0f, 10), ArabicText::Reshape("سلام سلام"));
  EXPECT_EQ(ArabicText::ReshapeWrapped("", 20.0f, 10), "");
}

TEST_F(TextTablesTest, PaletteColours) {
  using C = i18n::ColorType;
  EXPECT_EQ(i18n::GetColor(C::COLOR_WHITE), engine::Color::Rgb(255, 255, 255));
  EXPECT_EQ(i18n::GetColor(C::COLOR_LIGHT_RED), engine::Color::Rgb(222, 50, 50));
  EXPECT_EQ(i18n::GetColor(C::COLOR_DARK_YELLOW), i18n::GetColor(C::COLOR_CROCI));
  EXPECT_EQ(i18n::GetColor(C::COLOR_CITY_MONSTER_1), engine::Color::Rgb(185, 193, 216));
  // The overload that takes three numbers has to give the same colour as the named entry, so both
  // use the same scale.
  EXPECT_EQ(i18n::GetColor(30, 144, 255), i18n::GetColor(C::COLOR_BLUE));
  EXPECT_FLOAT_EQ(i18n::GetColor(C::COLOR_PURPLE).a, 1.0f);
}

}  // namespace
}  // namespace game::test
