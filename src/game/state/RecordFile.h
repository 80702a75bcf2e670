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

  // Loads the file, creating it first when there is none: from the shipped initial file
  // "data/" + path when there is one, else from fillDefault. A file that cannot be read back is
  // moved aside and the store starts again from those defaults.
  void Load(const FillDefault& fillDefault);
  bool IsLoaded() const { return XelRoot.has_value(); }
  bool FileExists() const;

  // The record elements in document order; empty when the file does not exist.
  std::vector<pugi::xml_node> Records() const;
  // The record element of that name, or an empty node.
  pugi::xml_node Find(const std::string& name) const;
  // Appends the record, or copies its fields into the existing one of the same name; then writes
  // the whole file and reads it back. Nothing happens when the store is not loaded.
  void Upsert(pugi::xml_node record);
  // The same for several records with one write and one read-back: a merge changes two slots, and
  // each file replacement costs a flush on most file systems.
  void UpsertAll(std::span<const pugi::xml_node> records);

  // Whether a record key makes a usable element name; anything else would spoil the whole file.
  static bool IsElementName(const std::string& name);

  // Field access by name; a number that is absent or does not parse reads as 0.
  static int IntField(pugi::xml_node record, const char* name);
  static float FloatField(pugi::xml_node record, const char* name);
  static std::string TextField(pugi::xml_node record, const char* name);
  static void AddField(pugi::xml_node record, const char* name, int value);
  static void AddField(pugi::xml_node record, const char* name, float value);
  static void AddField(pugi::xml_node record, const char* name, const std::string& value);

 private:
  void Create(const FillDefault& fillDefault) const;
  // Puts the record into the loaded document without writing; false for an unusable name.
  bool Merge(pugi::xml_node record);
  void Reload();
};

}  // namespace game
