#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The persistent data folder: preferences, record files, log.txt, caches.
class DataFolder {
 public:
  // $XDG_DATA_HOME/tinyark, else ~/.local/share/tinyark.
  static std::filesystem::path Default();
  // Creates the folder when missing and resolves the links on its way; false (and one log
  // line) when it cannot be made.
  static bool Set(const std::filesystem::path& dir);
  static const std::filesystem::path& Path();
  enum class LockResult { Locked, Unlocked, Refused };
  // Takes the folder's lock file for the life of the process. Refused (with the reason) when
  // another running game holds it, or when the lock's name is a link, a folder or anything but
  // a plain file: two games on one folder would overwrite each other's saves. Unlocked when the
  // folder cannot hold a lock file at all (read-only: nothing is saved there either).
  static LockResult Lock(const std::filesystem::path& dir, std::string* why = nullptr);
  // Gives the lock up (a process that set a folder up for another game to run on).
  static void Unlock();
  static constexpr const char* kLockName = "tinyark.lock";
};

}  // namespace engine
