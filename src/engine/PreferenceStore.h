#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Typed key/value entries kept in SQLite. Reads and writes go to memory; Save commits the
// changed entries in one transaction.
//
// Files of the data folder can join that commit: a staged file's new content is stored in the
// same transaction as the entries and written to its file soon after, and the next start
// finishes a write that a kill cut short. Entries and files therefore never disagree.
class PreferenceStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  // The file's new content, or nothing when it has not changed after all.
  using FileSource = std::function<std::optional<std::string>()>;

  PreferenceStore() = default;
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Only a file SQLite finds damaged (not a database, corrupt) or a link is moved aside, with its
  // -wal and -shm, and a new one begun. A busy, locked or full database is waited for and then
  // left alone: false, and the game runs on without saving.
  bool Open(const std::filesystem::path& file);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  // Open and its last commit went through (none failed since). A full disk or a read-only
  // folder makes it false; the changes wait in memory and the next Save tries them again.
  bool Saving() const { return db_ != nullptr && !failing_; }

  int32_t GetInt(const std::string& key, int32_t def = 0) const;
  float GetFloat(const std::string& key, float def = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetInt(const std::string& key, int32_t v);
  void SetFloat(const std::string& key, float v);
  void SetString(const std::string& key, const std::string& v);
  bool HasKey(const std::string& key) const;
  // The entry with its kind, for tools that show the store.
  const Value* Find(const std::string& key) const;
  // Every entry, for a save export.
  const std::unordered_map<std::string, Value>& Entries() const { return values_; }
  void DeleteKey(const std::string& key);
  void DeleteAll();
  bool Save();

  // `name` is a file in the store's folder; the source is asked for its content at the next Save.
  void StageFile(const std::string& name, FileSource source);
  // Committed files reach their files at most this often (and at Close, pause and quit): the
  // commit already keeps them, and a file replacement costs more than the commit.
  static constexpr std::chrono::milliseconds kFileWriteInterval{2000};
  // Writes every committed file that is not on disk yet.
  void WriteFiles();
  // The same for one file, before it is read back.
  void WriteCommitted(const std::string& name);
  // Asks for a Save at the end of the current frame (an action's changes commit together).
  void RequestSave() { saveRequested_ = true; }
  bool SaveRequested() const { return saveRequested_; }
  // Transactions committed since the store was made (writes are flash wear on a phone).
  long commits() const { return commits_; }

 private:
  bool OpenDatabase(const std::filesystem::path& file);
  // Loads the entries without a connection that could write; false when they cannot be read.
  bool ReadOnly(const std::filesystem::path& file, bool immutable);
  static bool LogHasFrames(const std::filesystem::path& file);
  bool LoadAll();
  bool Prepare();
  void Finalize();
  void FinishPendingFiles();
  bool WritePending(const std::string& name, const std::string& content);
  bool FilesDue() const;
  void Set(const std::string& key, Value v);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* del_ = nullptr;
  sqlite3_stmt* putFile_ = nullptr;
  sqlite3_stmt* delFile_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  std::filesystem::path folder_;
  std::unordered_map<std::string, Value> values_;
  std::unordered_set<std::string> dirty_;
  std::map<std::string, FileSource> sources_;
  // Contents of a commit that failed, tried again with the next.
  std::map<std::string, std::string> uncommitted_;
  // Committed contents not yet in their files.
  std::map<std::string, std::string> committed_;
  // Files written whose rows are still in the database.
  std::set<std::string> written_;
  std::chrono::steady_clock::time_point lastFileWrite_{};
  bool clearAll_ = false;
  bool saveRequested_ = false;
  long commits_ = 0;
  bool failing_ = false;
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
