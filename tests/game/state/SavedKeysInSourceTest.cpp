#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/SavedKeys.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Every preference key written as a literal in src/ (read or written through ManagerUserInfo,
// the preference store or the key table) has its entry in the key table; a literal followed by
// "+" is the start of a key and needs an entry that begins with it.
TEST(SavedKeysInSource, EveryKeyLiteralIsInTheTable) {
  const std::regex call(
      R"re((ManagerUserInfo::(GetStringValueByKey|GetIntDataByKey|GetFloatDataByKey|GetDoubleDataByKey|)re"
      R"re(GetLongDataByKey|SetDataByKey)|PlayerPrefs::(GetInt|GetFloat|GetString|SetInt|SetFloat|SetString|)re"
      R"re(HasKey|DeleteKey)|SavedKeys::(GetInt|GetFloat|Find))\(\s*"([^"\\]*)"\s*(\+)?)re");
  std::vector<std::string> missing;
  int seen = 0;
  for (const auto& f : fs::recursive_directory_iterator(fs::path(TINYARK_SOURCE_DIR) / "src")) {
    const std::string ext = f.path().extension().string();
    if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(f.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    for (std::sregex_iterator it(body.begin(), body.end(), call), end; it != end; ++it) {
      const std::string key = (*it)[5];
      const bool start = (*it)[6].matched;
      ++seen;
      bool found = SavedKeys::Find(key) != nullptr;
      if (!found && start)
        for (const SavedKeys::Entry& e : SavedKeys::All()) found = found || e.key.starts_with(key);
      if (!found) missing.push_back(key + (start ? "…" : "") + " (" + f.path().filename().string() + ")");
    }
  }
  EXPECT_GT(seen, 50) << "the scan found hardly any keys; did the calls change their names?";
  std::string list;
  for (const auto& m : missing) list += "\n  " + m;
  EXPECT_TRUE(missing.empty()) << "keys missing from the key table (SavedKeys.cpp):" << list;
}

}  // namespace
}  // namespace game::test
