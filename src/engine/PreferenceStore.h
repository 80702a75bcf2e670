#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;

namespace engine {

// Typed key/value entries kept in SQLite. Reads and writes go to memory; Save commits the
// changed entries in one transaction.
class PreferenceStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  PreferenceStore() = default;
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A file that is not a usable database is moved aside as "<name>.bad" and a new one begun.
  bool Open(const std::filesystem::path& file);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  int32_t GetInt(const std::string& key, int32_t def = 0) const;
  float GetFloat(const std::string& key, float def = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetInt(const std::string& key, int32_t v);
  void SetFloat(const std::string& key, float v);
  void SetString(const std::string& key, const std::string& v);
  bool HasKey(const std::string& key) const;
  // The entry with its kind, for tools that show the store.
  const Value* Find(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  bool Save();

 private:
  bool OpenDatabase(const std::filesystem::path& file);
  bool LoadAll();
  void Set(const std::string& key, Value v);

  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, Value> values_;
  std::unordered_set<std::string> dirty_;
  bool clearAll_ = false;
};

// The process-wide store the game uses, opened on the data folder at start-up.
class PlayerPrefs {
 public:
  static PreferenceStore& Store();
  static bool Open(const std::filesystem::path& file) { return Store().Open(file); }
  static int32_t GetInt(const std::string& key, int32_t def = 0) { return Store().GetInt(key, def); }
  static float GetFloat(const std::string& key, float def = 0.0f) { return Store().GetFloat(key, def); }
  static std::string GetString(const std::string& key, const std::string& def = "") {
    return Store().GetString(key, def);
  }
  static void SetInt(const std::string& key, int32_t v) { Store().SetInt(key, v); }
  static void SetFloat(const std::string& key, float v) { Store().SetFloat(key, v); }
  static void SetString(const std::string& key, const std::string& v) { Store().SetString(key, v); }
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool Save() { return Store().Save(); }
};

}  // namespace engine
