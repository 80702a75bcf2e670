#include "engine/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {
std::filesystem::path current;
std::filesystem::path lockedDir;
int lockFd = -1;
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

bool DataFolder::Lock(const std::filesystem::path& dir) {
  if (lockFd >= 0 && lockedDir == dir) return true;
  const std::filesystem::path file = dir / kLockName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    // No lock can be had (a read-only folder, a link): the game still runs.
    Log("cannot open the lock file " + file.string() + ": " + std::strerror(errno));
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  if (lockFd >= 0) ::close(lockFd);
  lockFd = fd;
  lockedDir = dir;
  return true;
}

void DataFolder::Unlock() {
  if (lockFd >= 0) ::close(lockFd);
  lockFd = -1;
  lockedDir.clear();
}

const std::filesystem::path& DataFolder::Path() {
  if (current.empty()) Set(Default());
  return current;
}

}  // namespace engine
