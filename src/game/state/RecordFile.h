#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace game {

// The file scheme the record stores share: one enciphered XML document in the data folder whose
// document element holds one child element per record, each record's fields as child elements.
class RecordFile {
 public:
  using FillDefault = std::function<void(pugi::xml_node root)>;

  RecordFile(std::string path, std::string root);

  const std::string path;  // file name stem
  const std::string root;  // document element, also the table the file is created from
  std::filesystem::path persistentDataPath;  // empty until loaded
  std::optional<pugi::xml_document> XelRoot;  // the loaded document
  // Set when the last load found a spoiled file and began again from the defaults.
  bool startedAgain = false;
  // Set when the last load found no file and created one.
  bool created = false;

  // Loads the file, creating it first when there is none: from the shipped initial file
  // "data/" + path when there is one, else from fillDefault. A file that cannot be read back is
  // moved aside and the store starts again from those defaults.
  void Load(const FillDefault& fillDefault);
  // Records beyond this many are dropped on load, with one log line.
  static constexpr size_t kMaxRecords = 512;
  bool IsLoaded() const { return XelRoot.has_value(); }
  bool FileExists() const;

  // The record elements in document order; empty when the store is not loaded.
  std::vector<pugi::xml_node> Records() const;
  // The record element of that name, or an empty node.
  pugi::xml_node Find(const std::string& name) const;
  // Appends the record, or copies its fields into the existing one of the same name. The file is
  // written with the frame's commit of the preference store, once however many records changed,
  // and not at all when nothing did. Nothing happens when the store is not loaded.
  void Upsert(pugi::xml_node record);
  void UpsertAll(std::span<const pugi::xml_node> records);
  // Stages the whole document for the next commit (after a repair on load).
  void MarkChanged();
  // Removes the record element; staged like a change.
  void Remove(pugi::xml_node record);

  // Whether a record key makes a usable element name; anything else would spoil the whole file.
  static bool IsElementName(const std::string& name);

  // Field access by name; a number that is absent or does not parse reads as 0.
  static int IntField(pugi::xml_node record, const char* name);
  static float FloatField(pugi::xml_node record, const char* name);
  static std::string TextField(pugi::xml_node record, const char* name);
  // Brings a field that is missing, not a number or outside lo..hi to def (within it, clamped);
  // true when it changed.
  static bool ClampField(pugi::xml_node record, const char* name, int lo, int hi, int def);
  static void AddField(pugi::xml_node record, const char* name, int value);
  static void AddField(pugi::xml_node record, const char* name, float value);
  static void AddField(pugi::xml_node record, const char* name, const std::string& value);

 private:
  void Create(const FillDefault& fillDefault);
  // Puts the record into the loaded document without writing; false when nothing changed.
  bool Merge(pugi::xml_node record);
  void Reload();
  // The cipher text to write, or nothing when the document is what was last written or read.
  std::optional<std::string> Staged();

  std::string savedText_;
};

}  // namespace game
