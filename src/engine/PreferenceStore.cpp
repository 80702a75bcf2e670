#include "engine/PreferenceStore.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

bool Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    Log(std::string("preferences: ") + (err ? err : "error") + " in: " + sql);
    sqlite3_free(err);
    return false;
  }
  return true;
}
}  // namespace

PreferenceStore::~PreferenceStore() { Close(); }

bool PreferenceStore::Open(const std::filesystem::path& file) {
  Close();
  if (OpenDatabase(file) && LoadAll()) return true;
  Close();
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    auto bad = file;
    bad += ".bad";
    std::filesystem::rename(file, bad, ec);
    Log("preferences: " + file.string() + " is not a usable database, moved aside to " + bad.string() +
        (ec ? " (move failed: " + ec.message() + ")" : ""));
    if (ec) return false;
  }
  return OpenDatabase(file) && LoadAll();
}

bool PreferenceStore::OpenDatabase(const std::filesystem::path& file) {
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    Log("preferences: cannot open " + file.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "no memory"));
    return false;
  }
  if (!Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"))
    return false;
  // The HUD saves twice a second: a write-ahead log without a sync per commit keeps that cheap and
  // still survives the process being killed.
  Exec(db_, "PRAGMA journal_mode=WAL");
  Exec(db_, "PRAGMA synchronous=NORMAL");
  return true;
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
    if (!k) continue;
    switch (sqlite3_column_int(st, 1)) {
      case kInt: values_[k] = static_cast<int32_t>(sqlite3_column_int(st, 2)); break;
      case kFloat: values_[k] = static_cast<float>(sqlite3_column_double(st, 2)); break;
      default: {
        const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        values_[k] = std::string(s ? s : "");
      }
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    Log(std::string("preferences: ") + sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

void PreferenceStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  values_.clear();
  dirty_.clear();
  clearAll_ = false;
}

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
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  dirty_.insert(key);
}

void PreferenceStore::SetInt(const std::string& key, int32_t v) { Set(key, v); }
void PreferenceStore::SetFloat(const std::string& key, float v) { Set(key, v); }
void PreferenceStore::SetString(const std::string& key, const std::string& v) { Set(key, v); }

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

const PreferenceStore::Value* PreferenceStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_.insert(key);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

bool PreferenceStore::Save() {
  if (!db_ || (dirty_.empty() && !clearAll_)) return db_ != nullptr;
  if (!Exec(db_, "BEGIN")) return false;
  bool ok = !clearAll_ || Exec(db_, "DELETE FROM prefs");
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  ok = ok && sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)", -1, &put,
                                nullptr) == SQLITE_OK;
  ok = ok && sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
  for (const auto& key : dirty_) {
    if (!ok) break;
    auto it = values_.find(key);
    sqlite3_stmt* st = it == values_.end() ? del : put;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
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
        sqlite3_bind_text(st, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  if (!ok) Log(std::string("preferences: save failed: ") + sqlite3_errmsg(db_));
  sqlite3_finalize(put);
  sqlite3_finalize(del);
  if (!ok) {
    Exec(db_, "ROLLBACK");
    return false;
  }
  if (!Exec(db_, "COMMIT")) return false;
  dirty_.clear();
  clearAll_ = false;
  return true;
}

PreferenceStore& PlayerPrefs::Store() {
  static PreferenceStore store;
  return store;
}

}  // namespace engine
