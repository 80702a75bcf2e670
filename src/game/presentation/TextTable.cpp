/*
 * Turns text files into one map from key to text. Add cuts the content into lines, trims them,
 * splits each at its equals sign and stores the unescaped text; Parse is Add on an empty table.
 * Lines that cannot be used are logged and skipped, so one bad line does not lose the rest.
 */
#include "game/presentation/TextTable.h"

#include "engine/Log.h"

namespace game {

namespace {

// The result is a view into the caller's buffer. The carriage return counts as a blank, so files
// with Windows line ends read the same.
std::string_view Trim(std::string_view s) {
  const char* blanks = " \t\r";
  const size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // Each pair is consumed as a whole, so two backslashes followed by "n" give a backslash and an
    // "n", not a line break. Before other characters a backslash stays as written.
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
      out += s[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

TextTable TextTable::Parse(std::string_view content, std::string_view source) {
  TextTable table;
  table.Add(content, source);
  return table;
}

void TextTable::Add(std::string_view content, std::string_view source) {
  int lineNo = 0;
  size_t start = 0;
  // A byte-order mark from an editor would otherwise become part of the first key.
  if (content.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = Trim(content.substr(start, end - start));
    start = end + 1;
    // Counted before blank lines and remarks are skipped, so logged numbers match those in an
    // editor.
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    // Only the first equals sign separates, so a text may contain more of them.
    const size_t eq = line.find('=');
    const std::string_view key = eq == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, eq));
    if (key.empty()) {
      engine::Log("TextTable: " + std::string(source) + " line " + std::to_string(lineNo) + " is not \"key = text\"");
      continue;
    }
    if (!texts_.emplace(std::string(key), Unescape(Trim(line.substr(eq + 1)))).second)
      engine::Log("TextTable: " + std::string(source) + " line " + std::to_string(lineNo) + " repeats the key " +
                  std::string(key));
  }
}

// Returns a copy; an empty optional means a missing key, unlike a key whose text is empty.
std::optional<std::string> TextTable::Find(const std::string& key) const {
  auto it = texts_.find(key);
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

}  // namespace game
