/*
 * Runs the Python script that checks text keys as a child process and judges it by its exit status
 * and printed report. One test points it at the project's own tree and expects status 0. The other
 * writes a small tree with planted gaps into the temporary data folder and expects status 1 and a
 * message for each gap it looks for. Both need python3 on the search path.
 */
#include <cstdio>
#include <string>

#include "PresentationTestEnv.h"

namespace game::test {
namespace {

struct ToolRun {
  int status;
  std::string output;
};

// The root is quoted so that a path with spaces stays one argument. Error output is merged into
// the report, so a Python traceback shows up in the message of a failed check.
ToolRun RunTool(const std::filesystem::path& root) {
  const std::string command = "python3 \"" TINYARK_SOURCE_DIR "/tools/check_text_keys.py\" --root \"" + root.string() + "\" 2>&1";
  ToolRun run{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  // The pipe is read to its end before pclose waits for the script, so a long report can't leave
  // it stuck on a full pipe.
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  const int status = pclose(pipe);
  // An exit code exists only after a normal exit; a script ended by a signal gives -1, as does one
  // that could not be started.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class TextKeysToolTest : public PresentationTestEnv {};

TEST_F(TextKeysToolTest, EveryKeyTheGameUsesHasATextInEveryLanguageItCanSelect) {
  const ToolRun run = RunTool(TINYARK_SOURCE_DIR);
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(TextKeysToolTest, ReportsMissingKeysOfBothStores) {
  WriteFile("src/game/x/Window.cpp",
            "void Show() {\n"
            "  a = Localization::GetTextValue(\"known\");\n"
            "  b = StringExtensions::Localize(\"lost_key\");\n"
            "  // Localization::GetTextValue(\"in_a_comment\");\n"
            "  c = XMLFileMgr::GetContentByKey(\"Building\" + std::to_string(lv));\n"
            "  d = XMLFileMgr::GetContentByKey(\"XmlLost\");\n"
            "  label->m_tag = \"Title\";\n"
            "  e = LocalText(\"Title\") + LocalText(\"known\") + LocalText(\"hud_lost\");\n"
            "}\n");
  // English holds both keys. Below, zh-CN lacks only_english and ko lacks known, while the other
  // three are complete and so must not be reported.
  WriteFile("assets/Localization/en/common.txt", "known = Known\nonly_english = Only English\n");
  WriteFile("assets/Localization/zh-CN/common.txt", "known = 已知\n");
  for (const char* code : {"zh-TW", "de", "ja"})
    WriteFile(std::string("assets/Localization/") + code + "/common.txt", "known = K\nonly_english = O\n");
  WriteFile("assets/Localization/ko/common.txt", "only_english = O\n");
  // Title is present in English and Russian only, so the empty Korean section is reported and
  // Russian is not.
  WriteFile("assets/Config/LocalizeXML.xml",
            "<language><English><Title>T</Title></English><Chinese/><Russian><Title>Т</Title></Russian><Korean/></language>");
  const ToolRun run = RunTool(DataDir());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("text key lost_key (used at game/x/Window.cpp:3)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("text key only_english is in Localization/en but not in Localization/zh-CN"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("XML text key XmlLost"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("XML text key Title is in the English section"), std::string::npos) << run.output;
  // Every language the game can select, and every section of the XML table.
  EXPECT_NE(run.output.find("text key known is in Localization/en but not in Localization/ko"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("not in Localization/de"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Config/LocalizeXML but not in Korean"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("but not in Russian"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("text key hud_lost (used at game/x/Window.cpp:8) is in neither"), std::string::npos)
      << run.output;
  // Two things must not be taken for missing keys: a call inside a comment, and Building, which is
  // only the first part of a key joined with a number.
  EXPECT_EQ(run.output.find("in_a_comment"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("key Building "), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("key known is in Localization/en but not in Localization/zh"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace game::test
