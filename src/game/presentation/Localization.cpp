/*
 * Answers text keys from the current language's table, then from English, then with the key
 * itself. All calls share one state object: ChangeLanguage fills its current table at once, while
 * English is read when a lookup first needs it and is kept across language changes. A folder that
 * cannot be opened gives no table, but one without .txt files gives an empty table.
 */
#include "game/presentation/Localization.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/presentation/TextTable.h"

namespace game {

namespace {

struct Tables {
  std::string code = Localization::kFallbackLanguage;
  std::optional<TextTable> current;  // none while the language is English or has no folder
  std::optional<TextTable> english;  // read on first need
  // Kept across language changes, so a key is logged again only after Reset.
  std::unordered_set<std::string> reportedMissing;
};

Tables& State() {
  static Tables tables;
  return tables;
}

// Files in name order, so that which of two repeated keys wins does not depend on the disk.
std::optional<TextTable> Load(const std::string& code) {
  const std::string folder = "Localization/" + code;
  std::error_code ec;
  std::filesystem::directory_iterator it(engine::Resources::AssetsDir() / folder, ec);
  if (ec) return std::nullopt;
  std::vector<std::string> files;
  for (const auto& entry : it)
    if (entry.is_regular_file(ec) && entry.path().extension() == ".txt") files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  TextTable table;
  for (const std::string& file : files) {
    const std::string path = folder + "/" + file;
    // A file that yields no content is skipped, and the rest still load.
    if (auto content = engine::Resources::LoadText(path)) table.Add(*content, path);
  }
  return table;
}

const TextTable& English() {
  Tables& t = State();
  if (!t.english) {
    t.english = Load(Localization::kFallbackLanguage);
    if (!t.english) {
      engine::Log("Localization: no English texts in Localization/" + Localization::kFallbackLanguage);
      // Storing an empty table keeps later lookups from searching the disk and logging again.
      t.english = TextTable{};
    }
  }
  return *t.english;
}

}  // namespace

void Localization::ChangeLanguage(const std::string& code) {
  Tables& t = State();
  // Set before loading, so CurrentLanguage gives the requested code even when its texts are
  // missing and English shows.
  t.code = code;
  t.current.reset();
  if (code == kFallbackLanguage) return;
  t.current = Load(code);
  if (!t.current) engine::Log("Localization: no texts for " + code + ", showing English");
}

const std::string& Localization::CurrentLanguage() { return State().code; }

std::string Localization::GetTextValue(const std::string& key) {
  Tables& t = State();
  if (t.current)
    if (auto text = t.current->Find(key)) return *text;
  if (auto text = English().Find(key)) return *text;
  if (t.reportedMissing.insert(key).second) engine::Log("Localization: no text for key " + key);
  return key;
}

void Localization::Reset() { State() = Tables{}; }

}  // namespace game
