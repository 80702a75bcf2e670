#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// File operations for the data folder that never follow a symbolic link planted there and never
// leave half a file behind.
class SafeFile {
 public:
  // Whether the entry itself is a symbolic link (dangling or not).
  static bool IsLink(const std::filesystem::path& path);
  // A fresh temporary file beside `path` (O_EXCL, no links), written, flushed and renamed over it.
  static bool WriteAtomically(const std::filesystem::path& path, std::string_view content);
  // The whole file, or nothing when it is missing, a link, not a regular file, or over maxBytes
  // (then tooBig is set).
  static std::optional<std::string> Read(const std::filesystem::path& path, size_t maxBytes, bool* tooBig = nullptr);
  // Moves a damaged entry (a file or a link, never what a link points to) out of the way, with
  // its companions (e.g. "-wal", "-shm"). The first one becomes "<name>.bad"; later ones get a
  // time stamp, and only the newest few are kept. Returns the new name, or empty on failure.
  static std::filesystem::path SetAside(const std::filesystem::path& path,
                                        std::initializer_list<const char*> companions = {});
  static constexpr int kKeptStamped = 3;
};

}  // namespace engine
