#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

// One language's texts, from one or more files. A file is plain UTF-8, one "key = text" per
// line; blank lines and lines starting with "#" are skipped. In a text, "\n" stands for a line
// break and "\\" for a backslash. A key given twice keeps its first text.
class TextTable {
 public:
  // `source` names the file in the log lines about lines that cannot be read.
  static TextTable Parse(std::string_view content, std::string_view source);
  // Adds one more file's texts; a key this table already has keeps its text and logs a line.
  void Add(std::string_view content, std::string_view source);

  std::optional<std::string> Find(const std::string& key) const;
  bool Contains(const std::string& key) const { return texts_.count(key) != 0; }
  size_t size() const { return texts_.size(); }
  const std::unordered_map<std::string, std::string>& texts() const { return texts_; }

 private:
  std::unordered_map<std::string, std::string> texts_;
};

}  // namespace game
