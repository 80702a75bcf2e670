#include "engine/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {
std::filesystem::path current;
}

std::filesystem::path DataFolder::Default() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tinyark";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "tinyark";
}

bool DataFolder::Set(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    Log("cannot create data folder " + dir.string() + ": " + ec.message());
    return false;
  }
  current = dir;
  return true;
}

const std::filesystem::path& DataFolder::Path() {
  if (current.empty()) Set(Default());
  return current;
}

}  // namespace engine
