/*
 * Keeps a store's records as one XML document in memory and leaves the writing to the preference
 * store. Load makes sure there is a file and Reload parses it; Upsert, UpsertAll and Remove then
 * edit the document and call MarkChanged. That call only registers a callback: the text is built
 * and enciphered in Staged when the callback runs, and compared with savedText_ so that an
 * unchanged document is not written again.
 */
#include "game/state/RecordFile.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SafeFile.h"
#include "engine/Resources.h"
#include "game/state/NumberParse.h"
#include "game/state/XmlInnerText.h"
#include "game/state/XmlManager.h"

namespace game {

RecordFile::RecordFile(std::string file, std::string rootName) : path(std::move(file)), root(std::move(rootName)) {}

bool RecordFile::FileExists() const {
  std::error_code ec;
  // The error_code overload makes a failed check read as no file instead of throwing.
  return !persistentDataPath.empty() && std::filesystem::exists(persistentDataPath, ec);
}

bool RecordFile::IsElementName(const std::string& name) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  // A digit may follow but not lead: "Block_3" passes, "3" does not. Only ASCII letters are
  // accepted.
  if (name.empty() || !letter(name[0])) return false;
  for (char c : name)
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
  return true;
}

int RecordFile::IntField(pugi::xml_node record, const char* name) {
  // A number too large for an int does not parse either, so it reads as 0 as well.
  return NumberParse::Int(XmlInnerText::Of(record.child(name))).value_or(0);
}

float RecordFile::FloatField(pugi::xml_node record, const char* name) {
  return NumberParse::Float(XmlInnerText::Of(record.child(name))).value_or(0.0f);
}

std::string RecordFile::TextField(pugi::xml_node record, const char* name) {
  return XmlInnerText::Of(record.child(name));
}

bool RecordFile::ClampField(pugi::xml_node record, const char* name, int lo, int hi, int def) {
  pugi::xml_node field = record.child(name);
  const auto v = NumberParse::Int(XmlInnerText::Of(field));
  // def serves only a field without a readable number; a readable one goes to the nearer bound.
  // With lo 0, hi 1 and def 0, "7" becomes 1 and "x" becomes 0.
  const int want = v ? std::clamp(*v, lo, hi) : def;
  if (v && *v == want) return false;
  if (!field) field = record.append_child(name);
  field.text().set(want);
  return true;
}

void RecordFile::AddField(pugi::xml_node record, const char* name, int value) {
  record.append_child(name).text().set(value);
}

void RecordFile::AddField(pugi::xml_node record, const char* name, float value) {
  // The shortest text that reads back as the same float.
  char buf[32];
  // to_chars ignores the locale and writes no terminator, so the text is cut at the returned end
  // before it goes to pugixml.
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  record.append_child(name).text().set(std::string(buf, end).c_str());
}

void RecordFile::AddField(pugi::xml_node record, const char* name, const std::string& value) {
  record.append_child(name).text().set(value.c_str());
}

void RecordFile::Create(const FillDefault& fillDefault) {
  const std::string initial = "data/" + path;
  if (engine::Resources::Exists(initial)) {
    if (auto text = engine::Resources::LoadText(initial)) {
      pugi::xml_document check;
      // The shipped text is parsed only as a test; what gets saved is the text itself. If it does
      // not parse, control falls through to the defaults below.
      if (check.load_buffer(text->data(), text->size())) {
        XmlManager::EncryptSaveXML(*text, persistentDataPath);
        return;
      }
      engine::Log("RecordFile: initial file " + initial + " does not parse; using the defaults");
    }
  }
  pugi::xml_document doc;
  pugi::xml_node top = doc.append_child(root.c_str());
  fillDefault(top);
  XmlManager::EncryptSaveXML(XmlManager::ToText(top), persistentDataPath);
}

void RecordFile::Reload() {
  XelRoot = XmlManager::DecrtyptLoadXML(persistentDataPath);
  // Cleared first, so that savedText_ never describes an earlier document when this load fails.
  savedText_.clear();
  if (!XelRoot) return;
  pugi::xml_node top = XelRoot->document_element();
  if (!top) {
    // A document without its element: begin the records on an empty one.
    top = XelRoot->append_child(root.c_str());
  }
  size_t n = 0;
  // Extra records are collected first and removed afterwards, because removing a child during the
  // walk would break the iteration. Only elements count towards the limit: with 515 of them, the
  // last 3 go.
  std::vector<pugi::xml_node> extra;
  for (pugi::xml_node record : top.children())
    if (record.type() == pugi::node_element && ++n > kMaxRecords) extra.push_back(record);
  if (!extra.empty()) {
    engine::Log("RecordFile: " + path + " has " + std::to_string(n) + " records; the " + std::to_string(extra.size()) +
                " beyond " + std::to_string(kMaxRecords) + " are dropped");
    for (pugi::xml_node record : extra) top.remove_child(record);
    MarkChanged();
    // Leaves savedText_ empty, so that Staged sees a difference and the shortened document is
    // written.
    return;
  }
  savedText_ = XmlManager::ToText(top);
}

void RecordFile::Load(const FillDefault& fillDefault) {
  persistentDataPath = XmlManager::GetPersistentFilePath(path);
  startedAgain = false;
  created = false;
  // What the store has committed for the file reaches it before it is read.
  engine::PlayerPrefs::Store().WriteCommitted(persistentDataPath.filename().string());
  if (!FileExists() && !engine::SafeFile::IsLink(persistentDataPath)) {
    Create(fillDefault);
    created = true;
  }
  Reload();
  // A spoiled file has been moved aside by now; begin again from the defaults.
  if (!XelRoot && !FileExists()) {
    // Reached only when no file is left at the path; a file that is still there but did not load
    // is not overwritten with defaults.
    Create(fillDefault);
    Reload();
    startedAgain = true;
  }
}

// The handles point into XelRoot, so they must not be used after the next load or after their
// record is removed.
std::vector<pugi::xml_node> RecordFile::Records() const {
  std::vector<pugi::xml_node> records;
  if (!XelRoot) return records;
  for (pugi::xml_node record : XelRoot->document_element().children())
    if (record.type() == pugi::node_element) records.push_back(record);
  return records;
}

pugi::xml_node RecordFile::Find(const std::string& name) const {
  if (!XelRoot) return {};
  return XelRoot->document_element().child(name.c_str());
}

std::optional<std::string> RecordFile::Staged() {
  if (!XelRoot) return std::nullopt;
  std::string text = XmlManager::ToText(XelRoot->document_element());
  // Changes that cancel each other out before the callback runs end here without a write.
  if (text == savedText_) return std::nullopt;
  std::string cipher = XmlManager::Encrypt(text);
  if (cipher.empty()) return std::nullopt;
  // Updated only once there is cipher text, so after an empty result the next call still finds the
  // difference.
  savedText_ = std::move(text);
  return cipher;
}

void RecordFile::MarkChanged() {
  if (!XelRoot || persistentDataPath.empty()) return;
  // The callback keeps this object's address, so the object must stay alive and in place for as
  // long as the store may call it. Since the text is made at that time, edits after this call are
  // included too.
  engine::PlayerPrefs::Store().StageFile(persistentDataPath.filename().string(), [this] { return Staged(); });
}

void RecordFile::Remove(pugi::xml_node record) {
  if (!XelRoot || !record) return;
  XelRoot->document_element().remove_child(record);
  MarkChanged();
}

// Needs a loaded document; UpsertAll checks that before calling. Fields of an existing record that
// the new one does not mention keep their values.
bool RecordFile::Merge(pugi::xml_node record) {
  const std::string name = record.name();
  if (!IsElementName(name)) {
    engine::Log("RecordFile: " + path + " refuses the record name \"" + name + "\"");
    return false;
  }
  pugi::xml_node top = XelRoot->document_element();
  pugi::xml_node existing = top.child(name.c_str());
  if (!existing) {
    top.append_copy(record);
    return true;
  }
  // An empty element is filled in place: appending beside it would leave two records of one key.
  bool changed = false;
  for (pugi::xml_node field : record.children()) {
    if (field.type() != pugi::node_element) continue;
    pugi::xml_node target = existing.child(field.name());
    if (!target) target = existing.append_child(field.name());
    // Values are compared as text, so "1" and "+1" count as different although both read as 1.
    if (std::strcmp(target.text().get(), field.text().get()) == 0) continue;
    target.text().set(field.text().get());
    changed = true;
  }
  return changed;
}

void RecordFile::Upsert(pugi::xml_node record) { UpsertAll(std::span<const pugi::xml_node>(&record, 1)); }

void RecordFile::UpsertAll(std::span<const pugi::xml_node> records) {
  if (!XelRoot) return;
  bool changed = false;
  // Merge stands before the "||" so that it runs for each record; the other way round, the first
  // change would skip the rest.
  for (pugi::xml_node r : records) changed = Merge(r) || changed;
  if (changed) MarkChanged();
}

}  // namespace game
