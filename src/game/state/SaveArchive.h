#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/PreferenceStore.h"

namespace game {

// One portable text file holding every saved preference and record file of a data folder, so a
// player can move a game to another machine or keep a copy.
//
//   TinyArkSave 1
//   pref i|f|s KEY VALUE        (key and text values percent-escaped)
//   record NAME XML             (the deciphered record file, percent-escaped, one line)
//   end COUNT                   (the number of pref and record lines)
//   crc32 HEX                   (of every byte before this line)
//
// Import checks the whole file before anything is replaced: a truncated, edited, foreign or
// newer file changes nothing.
class SaveArchive {
 public:
  static constexpr const char* kMagic = "TinyArkSave";
  static constexpr int kVersion = 1;
  // A real export is a few tens of kilobytes.
  static constexpr size_t kMaxBytes = 4u << 20;
  // A file accepted in the window, imported by the launcher when the game starts again.
  static constexpr const char* kPendingImport = "import-pending.txt";

  struct Contents {
    std::vector<std::pair<std::string, engine::PreferenceStore::Value>> prefs;
    std::vector<std::pair<std::string, std::string>> records;  // file name stem, XML text
  };

  // The store's entries (every entry, committed or not) and the record files of the data folder
  // as the game would load them; a record file that does not decipher is left out, as the game
  // would start that store again.
  static std::string Write(engine::PreferenceStore& store);
  // The file's contents, or nothing with `error` set to a sentence a player can act on.
  static std::optional<Contents> Read(std::string_view text, std::string& error);
  // Replaces the store's entries and the record files by `contents` in one commit; record files
  // the archive lacks are removed afterwards, so the game begins those stores again.
  static bool Apply(const Contents& contents, engine::PreferenceStore& store, std::string& error);

  // Write to a file (atomically); false with `error` set.
  static bool ExportTo(engine::PreferenceStore& store, const std::filesystem::path& file, std::string& error);
  // Reads and checks the file, keeps the present saves aside as an archive in the data folder
  // ("before-import-<time>.txt", its name in `keptAside`), then applies it.
  static bool ImportFrom(engine::PreferenceStore& store, const std::filesystem::path& file, std::string& error,
                         std::filesystem::path* keptAside = nullptr);

  // The record files an archive may hold: name stem and document element.
  static const std::vector<std::pair<std::string, std::string>>& RecordNames();
  static uint32_t Crc32(std::string_view bytes);
};

}  // namespace game
