#include "engine/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
  // An empty variable counts as unset, here and for HOME below.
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
  // Links on the way to the folder (a home on another disk) are the user's own: resolved once
  // here, so that only entries inside the folder are refused as links.
  const std::filesystem::path resolved = std::filesystem::canonical(dir, ec);
  current = ec ? dir : resolved;
  return true;
}

DataFolder::LockResult DataFolder::Lock(const std::filesystem::path& dir, std::string* why) {
  if (lockFd >= 0 && lockedDir == dir) return LockResult::Locked;
  const std::filesystem::path file = dir / kLockName;
  // Never through a link, never waiting on something that is not a file.
  const int flags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
  // A read-only folder: its lock file can still be held for reading.
  if (fd < 0 && (errno == EROFS || errno == EACCES)) fd = ::open(file.c_str(), O_RDONLY | flags);
  if (fd < 0) {
    const int err = errno;
    if (err == ELOOP || err == EISDIR || err == ENXIO) {
      if (why) *why = file.string() + " is not a plain file (" + std::strerror(err) + "); remove it and start again";
      return LockResult::Refused;
    }
    // No lock file can be made in this folder (read-only): nothing can be saved here either.
    Log("cannot open the lock file " + file.string() + ": " + std::strerror(err));
    return LockResult::Unlocked;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (why) *why = file.string() + " is not a plain file; remove it and start again";
    return LockResult::Refused;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    if (why) *why = "another Tiny Ark is already running on the data folder " + dir.string() + "; close it first";
    return LockResult::Refused;
  }
  if (lockFd >= 0) ::close(lockFd);
  lockFd = fd;
  lockedDir = dir;
  return LockResult::Locked;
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
