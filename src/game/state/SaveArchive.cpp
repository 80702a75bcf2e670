/*
 * Turns a game's preferences and record files into one checksummed text and back again. Exporting
 * first flushes the store's pending files, then lists the sorted preferences, the deciphered
 * records, a line count and a CRC-32. Reading parses that text into a Contents value and touches
 * neither the store nor the folder, so a refused file costs nothing. Applying then clears the
 * store, refills it, stages the re-enciphered records and saves. An import must run in this order:
 * read, check, keep the present saves aside, apply.
 */
#include "game/state/SaveArchive.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <system_error>

#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/SafeFile.h"
#include "game/state/ManagerAnimals.h"
#include "game/state/ManagerBlock.h"
#include "game/state/ManagerBuff.h"
#include "game/state/ManagerBuild.h"
#include "game/state/ManagerTask.h"
#include "game/state/XmlManager.h"

namespace game {

namespace {

// Spaces, control bytes, '%' and 0x7f become %XX, so an escaped value never holds the space or
// newline that separates words and lines. "Last Level" becomes "Last%20Level". Bytes from 0x80 up
// pass through, which leaves UTF-8 text as it is.
std::string Escape(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  // The unsigned type matters: as a signed char, a byte above 0x7f would be negative, pass the
  // test against ' ' and give a negative index into hex.
  for (unsigned char c : s) {
    if (c <= ' ' || c == '%' || c == 0x7f) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Reverses Escape and gives nothing for a malformed escape. Only the upper-case hex digits that
// Escape writes are accepted, so "%2f" is refused while "%2F" is '/'.
std::optional<std::string> Unescape(std::string_view s) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Two characters must follow the '%'. In "%2" the index 0 + 2 reaches the size 2 and fails; in
    // "%20" it stays below 3.
    if (i + 2 >= s.size()) return std::nullopt;
    const int hi = digit(s[i + 1]), lo = digit(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

// Split at single spaces; an empty text value is an empty last word.
std::vector<std::string_view> Words(std::string_view line) {
  // The words are views into the line, so the text behind it must outlive them. Two spaces in a
  // row give an empty word between them, which changes the word count that Read matches on.
  std::vector<std::string_view> out;
  size_t i = 0;
  for (;;) {
    const size_t end = line.find(' ', i);
    if (end == std::string_view::npos) {
      out.push_back(line.substr(i));
      return out;
    }
    out.push_back(line.substr(i, end - i));
    i = end + 1;
  }
}

// Succeeds only when the entire text is one number: "12x" stops early, so p is not at the end, and
// a value too large for T sets ec. The caller's variable is worth using only after true.
template <class T>
bool Number(std::string_view s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// The record's deciphered text as the game would read it, or nothing.
std::optional<std::string> RecordText(const std::string& stem, const std::string& root) {
  const auto path = XmlManager::GetPersistentFilePath(stem);
  // A link is skipped without a log line, unlike a record that fails to decipher or parse below.
  if (engine::SafeFile::IsLink(path)) return std::nullopt;
  auto cipher = engine::SafeFile::Read(path, XmlManager::kMaxFileBytes);
  if (!cipher) return std::nullopt;
  auto text = XmlManager::Decrypt(*cipher);
  pugi::xml_document doc;
  // The order of the tests counts: text is dereferenced only once it is known to hold something.
  // The root name then tells a record of the expected kind from other well-formed XML.
  if (!text || !doc.load_buffer(text->data(), text->size()) || std::string(doc.document_element().name()) != root) {
    engine::Log("save export: " + path.filename().string() + " does not read back; it is left out");
    return std::nullopt;
  }
  // The text is written anew from the parsed tree rather than copied from the deciphered bytes.
  return XmlManager::ToText(doc.document_element());
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& SaveArchive::RecordNames() {
  // Built on the first call and kept. Its order is the order of the record lines in an export, and
  // its stems are the ones Read accepts and Apply cleans up.
  static const std::vector<std::pair<std::string, std::string>> names = [] {
    std::vector<std::pair<std::string, std::string>> v;
    for (const RecordFile* f : {&ManagerBlock::store, &ManagerBuild::store, &ManagerBuff::store, &ManagerTask::store,
                                &ManagerAnimals::store})
      v.emplace_back(f->path, f->root);
    return v;
  }();
  return names;
}

// The usual reflected CRC-32, one table lookup per byte. Empty input gives 0, because the starting
// value and the final XOR cancel out.
uint32_t SaveArchive::Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string SaveArchive::Write(engine::PreferenceStore& store) {
  // Files the store has committed reach the folder before they are read.
  store.WriteFiles();
  std::string body = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
  // Sorted, so two exports of the same game are the same file.
  std::map<std::string, const engine::PreferenceStore::Value*> sorted;
  // The map copies the keys but only points at the values, so the entries must stay put until the
  // loop below has written them.
  for (const auto& [key, value] : store.Entries()) sorted[key] = &value;
  size_t count = 0;
  for (const auto& [key, value] : sorted) {
    body += "pref ";
    if (auto* i = std::get_if<int32_t>(value)) {
      body += "i " + Escape(key) + " " + std::to_string(*i);
    } else if (auto* f = std::get_if<float>(value)) {
      char buf[32];
      // Without a precision, to_chars writes the shortest text that reads back as the same float,
      // so 0.1f is written as 0.1 and loses nothing.
      const auto end = std::to_chars(buf, buf + sizeof buf, *f).ptr;
      body += "f " + Escape(key) + " " + std::string(buf, end);
    } else {
      // An empty string leaves the line ending in the space after its key; Words turns that into
      // an empty fourth word, which Read needs.
      body += "s " + Escape(key) + " " + Escape(std::get<std::string>(*value));
    }
    body += "\n";
    ++count;
  }
  for (const auto& [stem, root] : RecordNames()) {
    auto text = RecordText(stem, root);
    if (!text) continue;
    body += "record " + stem + " " + Escape(*text) + "\n";
    ++count;
  }
  body += "end " + std::to_string(count) + "\n";
  char crc[16];
  // The sum covers the body up to and including the newline of the end line. Padding to eight
  // digits matters, since Read refuses a shorter number.
  std::snprintf(crc, sizeof crc, "%08x", Crc32(body));
  return body + "crc32 " + crc + "\n";
}

// The magic and version are checked before the checksum, so a file of a newer format gets the
// advice to update and not a message about damage. Each failure sets the error and returns nothing
// through the comma operator.
std::optional<SaveArchive::Contents> SaveArchive::Read(std::string_view text, std::string& error) {
  const std::string notASave = "this is not a Tiny Ark save file";
  if (text.size() > kMaxBytes) return error = "the file is too big to be a Tiny Ark save", std::nullopt;
  const std::string magic = std::string(kMagic) + " ";
  if (text.substr(0, magic.size()) != magic) return error = notASave, std::nullopt;
  const size_t firstEnd = text.find('\n');
  if (firstEnd == std::string_view::npos) return error = "the save file is cut short", std::nullopt;
  int version = 0;
  if (!Number(text.substr(magic.size(), firstEnd - magic.size()), version) || version < 1)
    return error = notASave, std::nullopt;
  if (version > kVersion)
    return error = "the save file was made by a newer Tiny Ark (format " + std::to_string(version) +
                   "); update the game to import it",
           std::nullopt;

  // The checksum line closes the file; anything missing there means the file was cut short.
  if (text.back() != '\n') return error = "the save file is cut short", std::nullopt;
  // The search starts just before the final newline and so finds the one that ends the previous
  // line. If there is none, npos + 1 wraps to 0 and the whole file is taken as the last line,
  // which then fails the "crc32 " test.
  const size_t last = text.rfind('\n', text.size() - 2);
  const std::string_view crcLine = text.substr(last + 1, text.size() - last - 2);
  if (crcLine.substr(0, 6) != "crc32 ") return error = "the save file is cut short", std::nullopt;
  uint32_t crc = 0;
  const std::string_view hex = crcLine.substr(6);
  auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), crc, 16);
  if (hex.size() != 8 || ec != std::errc() || p != hex.data() + hex.size())
    return error = "the save file's checksum line is damaged", std::nullopt;
  // Keeps the newline before the checksum line, so these are the same bytes Write summed.
  const std::string_view body = text.substr(0, last + 1);
  if (Crc32(body) != crc) return error = "the save file is damaged or was edited (its checksum does not match)", std::nullopt;

  Contents out;
  std::set<std::string> keys, records;
  std::map<std::string, std::string> roots(RecordNames().begin(), RecordNames().end());
  size_t pos = firstEnd + 1, lineNo = 1;
  bool ended = false;
  while (pos < body.size()) {
    const size_t end = body.find('\n', pos);
    const std::string_view line = body.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    const std::string bad = "the save file is damaged at line " + std::to_string(lineNo);
    // Nothing may follow the end line, not even an empty line.
    if (ended) return error = bad, std::nullopt;
    const auto w = Words(line);
    if (w.size() == 4 && w[0] == "pref") {
      auto key = Unescape(w[2]);
      // A repeated key is refused, as it would leave open which value wins. The set takes a copy,
      // so the key can still be moved into the result below.
      if (!key || key->empty() || !keys.insert(*key).second) return error = bad, std::nullopt;
      engine::PreferenceStore::Value value;
      if (w[1] == "i") {
        int32_t i = 0;
        if (!Number(w[3], i)) return error = bad, std::nullopt;
        value = i;
      } else if (w[1] == "f") {
        float f = 0;
        // from_chars also accepts "inf" and "nan", hence the separate test for a finite value.
        if (!Number(w[3], f) || !std::isfinite(f)) return error = bad, std::nullopt;
        value = f;
      } else if (w[1] == "s") {
        auto s = Unescape(w[3]);
        if (!s) return error = bad, std::nullopt;
        value = std::move(*s);
      } else {
        return error = bad, std::nullopt;
      }
      out.prefs.emplace_back(std::move(*key), std::move(value));
    } else if (w.size() == 3 && w[0] == "record") {
      const std::string stem(w[1]);
      auto xml = Unescape(w[2]);
      auto root = roots.find(stem);
      // Apply turns the stem into a file path, so only names listed by RecordNames pass, each at
      // most once.
      if (root == roots.end() || !xml || !records.insert(stem).second) return error = bad, std::nullopt;
      pugi::xml_document doc;
      if (!doc.load_buffer(xml->data(), xml->size()) || root->second != doc.document_element().name())
        return error = bad, std::nullopt;
      out.records.emplace_back(stem, std::move(*xml));
    } else if (w.size() == 2 && w[0] == "end") {
      size_t count = 0;
      // Two pref lines and one record line need "end 3".
      if (!Number(w[1], count) || count != out.prefs.size() + out.records.size()) return error = bad, std::nullopt;
      ended = true;
    } else {
      return error = bad, std::nullopt;
    }
  }
  if (!ended) return error = "the save file is cut short", std::nullopt;
  return out;
}

bool SaveArchive::Apply(const Contents& contents, engine::PreferenceStore& store, std::string& error) {
  if (!store.IsOpen()) return error = "the saves of this data folder cannot be written right now", false;
  // From here the old entries are gone from the store, so the contents must already have passed
  // Read.
  store.DeleteAll();
  for (const auto& [key, value] : contents.prefs) {
    if (auto* i = std::get_if<int32_t>(&value)) store.SetInt(key, *i);
    else if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    else store.SetString(key, std::get<std::string>(value));
  }
  std::set<std::string> present;
  for (const auto& [stem, xml] : contents.records) {
    const std::string name = XmlManager::GetPersistentFilePath(stem).filename().string();
    present.insert(stem);
    std::string cipher = XmlManager::Encrypt(xml);
    // The lambda holds its own copy of the cipher text, because it may run after this turn of the
    // loop has ended.
    store.StageFile(name, [cipher] { return std::optional<std::string>(cipher); });
  }
  if (!store.Save()) return error = "the imported save could not be written", false;
  store.WriteFiles();
  // Old record files go only after a successful Save; a failed one returns above and leaves them
  // in place. With the error code, a file that does not exist is no failure and nothing is thrown.
  for (const auto& [stem, root] : RecordNames()) {
    if (present.count(stem)) continue;
    std::error_code ec;
    std::filesystem::remove(XmlManager::GetPersistentFilePath(stem), ec);
  }
  return true;
}

bool SaveArchive::ExportTo(engine::PreferenceStore& store, const std::filesystem::path& file, std::string& error) {
  if (!engine::SafeFile::WriteAtomically(file, Write(store)))
    return error = "cannot write " + file.string(), false;
  return true;
}

bool SaveArchive::ImportFrom(engine::PreferenceStore& store, const std::filesystem::path& file, std::string& error,
                             std::filesystem::path* keptAside) {
  bool tooBig = false;
  auto text = engine::SafeFile::Read(file, kMaxBytes, &tooBig);
  if (!text) return error = tooBig ? "the file is too big to be a Tiny Ark save" : "cannot read " + file.string(), false;
  auto contents = Read(*text, error);
  if (!contents) return false;
  // What the folder held before is kept as an archive of its own, ready to import back.
  const std::time_t now = static_cast<std::time_t>(engine::Clock::NowSeconds());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::filesystem::path aside = engine::DataFolder::Path() / (std::string("before-import-") + stamp + ".txt");
  // A second import within the same second must not overwrite the first copy: the names run
  // "….txt", "…-2.txt", "…-3.txt" until one is free.
  for (int n = 2; std::filesystem::exists(aside); ++n)
    aside = engine::DataFolder::Path() / (std::string("before-import-") + stamp + "-" + std::to_string(n) + ".txt");
  // This has to come before Apply, which deletes what is being copied here. If the copy cannot be
  // written, the import stops with the saves unchanged.
  if (!ExportTo(store, aside, error)) return error = "cannot keep the present saves aside: " + error, false;
  // Set before Apply, so the caller knows where the copy is even when applying fails.
  if (keptAside) *keptAside = aside;
  return Apply(*contents, store, error);
}

}  // namespace game
