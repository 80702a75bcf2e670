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
  // Takes the folder's lock file for the life of the process: false when another running game
  // holds it (two games on one folder would overwrite each other's saves).
  static bool Lock(const std::filesystem::path& dir);
  // Gives the lock up (a process that set a folder up for another game to run on).
  static void Unlock();
  static constexpr const char* kLockName = "tinyark.lock";
};

}  // namespace engine
