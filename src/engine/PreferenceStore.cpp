#include "engine/PreferenceStore.h"

#include <sqlite3.h>

#include <cctype>
#include <iterator>
#include <system_error>

#include "engine/Log.h"
#include "engine/SafeFile.h"

namespace engine {
namespace {
// These numbers are stored in the kind column, so changing them would make existing rows load as
// the wrong type.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// Another process holding the database gets this long to let go before a start gives up on it.
constexpr int kBusyTimeoutMs = 1000;
constexpr size_t kMaxPendingFile = 8u << 20;
// Pages of the write-ahead log after which it is folded back, and the size it is cut back to.
constexpr int kCheckpointPages = 16;
constexpr int kLogSizeLimit = 64 * 1024;

// Extended result codes keep the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff
// gives 11, SQLITE_CORRUPT.
bool Damaged(int rc) {
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// Pending files live in the store's own folder; a name from the database never leaves it.
bool PlainName(const std::string& name) {
  // A slash could lead to another folder, and a zero byte would end the path early once it is
  // passed on as a C string.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// A path as a file: URI, with the characters URIs reserve escaped.
std::string UriPath(const std::filesystem::path& file) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : std::filesystem::absolute(file).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

bool PlainOrMissing(const std::filesystem::path& file) {
  std::error_code ec;
  const auto st = std::filesystem::symlink_status(file, ec);
  return ec || st.type() == std::filesystem::file_type::not_found || st.type() == std::filesystem::file_type::regular ||
         st.type() == std::filesystem::file_type::symlink;
}

int Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    Log(std::string("preferences: ") + (err ? err : "error") + " in: " + sql);
    sqlite3_free(err);
  }
  return rc;
}

// Resets the statement even after a failure, so it can be used again. Clearing the bindings also
// drops pointers bound with SQLITE_STATIC, which SQLite does not copy.
bool Step(sqlite3_stmt* st) {
  const int rc = sqlite3_step(st);
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}
}  // namespace

PreferenceStore::~PreferenceStore() { Close(); }

bool PreferenceStore::Open(const std::filesystem::path& file) {
  Close();
  folder_ = file.parent_path();
  // A link is never opened: whatever it points to stays as it is.
  if (SafeFile::IsLink(file)) {
    Log("preferences: " + file.string() + " is a link; it is moved aside");
    SafeFile::SetAside(file);
  }
  // Anything but a plain file there (a pipe would hang the open) is refused, and left alone.
  if (!PlainOrMissing(file)) {
    Log("preferences: " + file.string() + " is not a plain file; the game runs without saving");
    return false;
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path companion = file.string() + suffix;
    if (SafeFile::IsLink(companion) || !PlainOrMissing(companion)) {
      Log("preferences: " + companion.string() + " is a link or not a plain file; it is removed");
      std::error_code ec;
      std::filesystem::remove(companion, ec);
    }
  }
  if (OpenDatabase(file) && LoadAll()) {
    FinishPendingFiles();
    return true;
  }
  const int rc = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
  const std::string why = db_ ? sqlite3_errmsg(db_) : "cannot open";
  Close();
  if (Damaged(rc)) {
    const auto bad = SafeFile::SetAside(file, {"-wal", "-shm", "-journal"});
    Log("preferences: " + file.string() + " is damaged (" + why + "), moved aside to " +
        (bad.empty() ? std::string("nowhere") : bad.string()));
    if (bad.empty()) return false;
    if (OpenDatabase(file) && LoadAll()) return true;
    Close();
    return false;
  }
  // Busy, locked, full or read-only: the file is healthy, so keep it and save nothing this run.
  Log("preferences: cannot use " + file.string() + " (" + why + "); the game runs without saving");
  if (!ReadOnly(file, false) && !LogHasFrames(file)) ReadOnly(file, true);
  return false;
}

bool PreferenceStore::LogHasFrames(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file.string() + "-wal", ec);
  return !ec && size > 0;
}

bool PreferenceStore::ReadOnly(const std::filesystem::path& file, bool immutable) {
  // A folder that cannot be written has no room for the log's index: read the file as it stands,
  // which is only whole when no log is waiting beside it.
  const std::string uri = "file:" + UriPath(file) + (immutable ? "?immutable=1" : "");
  sqlite3* ro = nullptr;
  const int rc =
      sqlite3_open_v2(uri.c_str(), &ro, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_URI, nullptr);
  bool ok = false;
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(ro, kBusyTimeoutMs / 5);
    db_ = ro;
    ok = LoadAll();
    if (!ok) values_.clear();
    db_ = nullptr;
  }
  if (ro) sqlite3_close(ro);
  if (ok) Log(std::string("preferences: entries read ") + (immutable ? "from the file as it stands" : "read-only") +
              "; nothing is saved");
  return ok;
}

bool PreferenceStore::OpenDatabase(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr) !=
      SQLITE_OK) {
    Log("preferences: cannot open " + file.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "no memory"));
    return false;
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if (Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)") != SQLITE_OK)
    return false;
  // Files committed with the entries, kept until they are written.
  if (Exec(db_, "CREATE TABLE IF NOT EXISTS pending_files (name TEXT PRIMARY KEY, content BLOB NOT NULL)") != SQLITE_OK)
    return false;
  // The game commits after every action: a write-ahead log without a sync per commit keeps that
  // cheap and still survives the process being killed.
  if (Exec(db_, "PRAGMA journal_mode=WAL") != SQLITE_OK) return false;
  Exec(db_, "PRAGMA synchronous=NORMAL");
  // Each commit carries whole record files: the log is folded back into the database every few
  // of them and cut back to its limit, so that it stays small on a small disk.
  sqlite3_wal_autocheckpoint(db_, kCheckpointPages);
  Exec(db_, ("PRAGMA journal_size_limit=" + std::to_string(kLogSizeLimit)).c_str());
  // A folder remounted read-only opens, but every commit would fail.
  failing_ = sqlite3_db_readonly(db_, "main") == 1;
  if (failing_) Log("preferences: " + file.string() + " is read-only; nothing is saved until it can be written");
  return Prepare();
}

bool PreferenceStore::Prepare() {
  auto prep = [this](const char* sql, sqlite3_stmt** st) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr) == SQLITE_OK;
  };
  // BEGIN IMMEDIATE takes the write lock at once, so another writer makes Save fail at its start,
  // after the busy timeout, and not halfway through the rows. If one preparation fails, the later
  // statements stay null, which Finalize accepts.
  return prep("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)", &put_) &&
         prep("DELETE FROM prefs WHERE key = ?", &del_) &&
         prep("INSERT OR REPLACE INTO pending_files (name, content) VALUES (?, ?)", &putFile_) &&
         prep("DELETE FROM pending_files WHERE name = ?", &delFile_) && prep("BEGIN IMMEDIATE", &begin_) &&
         prep("COMMIT", &commit_) && prep("ROLLBACK", &rollback_);
}

// Must run before sqlite3_close, which refuses to close a connection that still has prepared
// statements.
void PreferenceStore::Finalize() {
  for (sqlite3_stmt** st : {&put_, &del_, &putFile_, &delFile_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
}

bool PreferenceStore::LoadAll() {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
    Log(std::string("preferences: ") + sqlite3_errmsg(db_));
    return false;
  }
  values_.clear();
  dirty_.clear();
  clearAll_ = false;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // SQLite allows NULL in a TEXT primary key, so a row may have no key.
    if (!k) continue;
    switch (sqlite3_column_int(st, 1)) {
      case kInt: values_[k] = static_cast<int32_t>(sqlite3_column_int(st, 2)); break;
      case kFloat: values_[k] = static_cast<float>(sqlite3_column_double(st, 2)); break;
      // An unknown kind is read as text, and a NULL value becomes an empty string.
      default: {
        const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        values_[k] = std::string(s ? s : "");
      }
    }
  }
  sqlite3_finalize(st);
  // The loop also ends on an error; only SQLITE_DONE proves that all rows were read.
  if (rc != SQLITE_DONE) {
    Log(std::string("preferences: ") + sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

void PreferenceStore::FinishPendingFiles() {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT name, content FROM pending_files", -1, &st, nullptr) != SQLITE_OK) return;
  while (sqlite3_step(st) == SQLITE_ROW) {
    const char* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    const void* blob = sqlite3_column_blob(st, 1);
    const int size = sqlite3_column_bytes(st, 1);
    const std::string name = n ? n : "";
    if (!PlainName(name) || size < 0 || static_cast<size_t>(size) > kMaxPendingFile) {
      Log("preferences: a pending file \"" + name + "\" is dropped");
      continue;
    }
    // SQLite returns a null pointer for an empty blob, so an empty literal stands in for it.
    std::string content(static_cast<const char*>(blob ? blob : ""), static_cast<size_t>(size));
    bool same = false;
    if (auto now = SafeFile::Read(folder_ / name, kMaxPendingFile)) same = *now == content;
    if (!same) Log("preferences: finishing the write of " + name + " that the last run committed");
    // A file that already matches needs no write, only its row removed later. A failed write waits
    // in committed_ for the next WriteFiles.
    if (same || WritePending(name, content))
      written_.insert(name);
    else
      committed_[name] = std::move(content);
  }
  sqlite3_finalize(st);
}

bool PreferenceStore::WritePending(const std::string& name, const std::string& content) {
  return SafeFile::WriteAtomically(folder_ / name, content);
}

void PreferenceStore::Close() {
  if (db_) WriteFiles();
  Finalize();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  values_.clear();
  dirty_.clear();
  sources_.clear();
  uncommitted_.clear();
  committed_.clear();
  written_.clear();
  clearAll_ = false;
  saveRequested_ = false;
  failing_ = false;
}

// Kinds are not converted: GetInt(key, 7) on an entry holding the float 2.0 returns 7. GetFloat
// and GetString follow the same rule.
int32_t PreferenceStore::GetInt(const std::string& key, int32_t def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return def;
}

float PreferenceStore::GetFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return def;
}

void PreferenceStore::Set(const std::string& key, Value v) {
  auto it = values_.find(key);
  // Setting an equal value costs no database write. The comparison includes the kind, so replacing
  // int 1 with float 1.0 is a change.
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  dirty_.insert(key);
}

void PreferenceStore::SetInt(const std::string& key, int32_t v) { Set(key, v); }
void PreferenceStore::SetFloat(const std::string& key, float v) { Set(key, v); }
void PreferenceStore::SetString(const std::string& key, const std::string& v) { Set(key, v); }

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

// The pointer refers to the entry inside values_, so it must not be used after that entry is
// deleted or the store is closed or reopened.
const PreferenceStore::Value* PreferenceStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  // A dirty key that is missing from values_ tells Save to delete its row.
  if (values_.erase(key)) dirty_.insert(key);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  // Earlier changes need no rows of their own once the whole table is emptied. Keys set after this
  // become dirty again and are written after the delete.
  dirty_.clear();
  clearAll_ = true;
}

void PreferenceStore::StageFile(const std::string& name, FileSource source) {
  // Staging a name twice before a Save keeps only the later source.
  sources_[name] = std::move(source);
  saveRequested_ = true;
}

bool PreferenceStore::Save() {
  saveRequested_ = false;
  if (!db_) {
    sources_.clear();
    return false;
  }
  // Each staged file's content, once, for this commit; a commit that failed is tried again.
  std::map<std::string, std::string> files;
  for (auto& [name, source] : sources_)
    if (auto content = source(); content && PlainName(name)) files[name] = std::move(*content);
  sources_.clear();
  for (auto& [name, content] : uncommitted_) files.try_emplace(name, std::move(content));
  uncommitted_.clear();
  if (dirty_.empty() && !clearAll_ && files.empty() && written_.empty()) {
    if (FilesDue()) WriteFiles();
    return true;
  }

  bool ok = Step(begin_);
  ok = ok && (!clearAll_ || Exec(db_, "DELETE FROM prefs") == SQLITE_OK);
  for (const auto& key : dirty_) {
    if (!ok) break;
    auto it = values_.find(key);
    sqlite3_stmt* st = it == values_.end() ? del_ : put_;
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it != values_.end()) {
      const Value& v = it->second;
      if (auto* i = std::get_if<int32_t>(&v)) {
        sqlite3_bind_int(st, 2, kInt);
        sqlite3_bind_int(st, 3, *i);
      } else if (auto* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(st, 2, kFloat);
        sqlite3_bind_double(st, 3, *f);
      } else {
        const auto& s = std::get<std::string>(v);
        sqlite3_bind_int(st, 2, kString);
        sqlite3_bind_text(st, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    ok = Step(st);
  }
  // Rows of files already on disk go; a new content replaces its row.
  for (const auto& name : written_) {
    if (!ok) break;
    if (files.count(name)) continue;
    sqlite3_bind_text(delFile_, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_STATIC);
    ok = Step(delFile_);
  }
  for (const auto& [name, content] : files) {
    if (!ok) break;
    sqlite3_bind_text(putFile_, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_STATIC);
    sqlite3_bind_blob(putFile_, 2, content.data(), static_cast<int>(content.size()), SQLITE_STATIC);
    ok = Step(putFile_);
  }
  ok = ok && Step(commit_);
  if (!ok) {
    // Said once, not at every retry: the log may live on the same full disk.
    if (!failing_) Log(std::string("preferences: save failed: ") + sqlite3_errmsg(db_) + "; kept in memory and tried again");
    failing_ = true;
    if (sqlite3_get_autocommit(db_) == 0) Step(rollback_);
    // Nothing of this commit happened; it is tried again whole at the next Save.
    uncommitted_ = std::move(files);
    return false;
  }
  if (failing_) Log("preferences: saving again");
  failing_ = false;
  ++commits_;
  dirty_.clear();
  clearAll_ = false;
  written_.clear();
  for (auto& [name, content] : files) committed_[name] = std::move(content);
  if (FilesDue()) WriteFiles();
  return true;
}

bool PreferenceStore::FilesDue() const {
  // Time counts from the last write pass, not from the commit: after a pass at 10.0 s, a Save at
  // 11.5 s leaves the files waiting and one at 12.0 s writes them.
  return !committed_.empty() && std::chrono::steady_clock::now() - lastFileWrite_ >= kFileWriteInterval;
}

void PreferenceStore::WriteFiles() {
  for (auto it = committed_.begin(); it != committed_.end();) {
    if (WritePending(it->first, it->second)) {
      written_.insert(it->first);
      it = committed_.erase(it);
    } else {
      ++it;
    }
  }
  // Set even when a write failed, so retries from Save keep to the interval too.
  lastFileWrite_ = std::chrono::steady_clock::now();
}

void PreferenceStore::WriteCommitted(const std::string& name) {
  auto it = committed_.find(name);
  if (it == committed_.end() || !WritePending(it->first, it->second)) return;
  // The name is copied before the erase, which destroys the string that the iterator refers to.
  written_.insert(it->first);
  committed_.erase(it);
}

PreferenceStore& PlayerPrefs::Store() {
  // Built on first use. At normal process exit its destructor runs Close, which writes the files
  // still waiting.
  static PreferenceStore store;
  return store;
}

}  // namespace engine
