#pragma once
#include <filesystem>

namespace engine {

// The persistent data folder: preferences, record files, log.txt, caches.
class DataFolder {
 public:
  // $XDG_DATA_HOME/tinyark, else ~/.local/share/tinyark.
  static std::filesystem::path Default();
  // Creates the folder when missing; false (and one log line) when it cannot.
  static bool Set(const std::filesystem::path& dir);
  static const std::filesystem::path& Path();
};

}  // namespace engine
