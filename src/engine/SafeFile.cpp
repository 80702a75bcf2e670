/*
 * Writes, reads and sets aside files while treating a link at the path as an entry of its own.
 * Writes go to a neighbouring temporary file that is renamed only when complete, reads check the
 * opened descriptor, and SetAside picks an unused name before it renames and then prunes older
 * copies. Failed writes and failed moves are logged; a refused read is not.
 */
#include "engine/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace engine {
namespace {

// UTC in fixed-width fields from year down to second, so name order is time order; the pruning in
// SetAside relies on that.
std::string Stamp() {
  const std::time_t now = static_cast<std::time_t>(Clock::NowSeconds());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%S", &tm);
  return buf;
}

bool Exists(const std::filesystem::path& p) {
  struct stat st;
  // lstat also finds a dangling link, which stat would report as missing.
  return ::lstat(p.c_str(), &st) == 0;
}

bool WriteAll(int fd, std::string_view content) {
  size_t done = 0;
  while (done < content.size()) {
    // write may take only part: if 6 of 10 bytes go out, the next call starts at offset 6 with 4
    // left. Empty content skips the loop and succeeds.
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool SafeFile::IsLink(const std::filesystem::path& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool SafeFile::WriteAtomically(const std::filesystem::path& path, std::string_view content) {
  // Kept in the same folder because rename cannot cross file systems.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) {
    // Left by a killed run, or planted: unlinking removes the entry itself, never a link's target.
    ::unlink(tmp.c_str());
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  }
  if (fd < 0) {
    Log("cannot write " + tmp.string() + ": " + std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, content);
  // Saved now because close may overwrite errno.
  const int writeErr = errno;
  // close comes first in the expression so the descriptor is released even after a failed write.
  ok = ::close(fd) == 0 && ok;
  // rename replaces a link at `path` with our file; it never writes through it.
  if (ok && ::rename(tmp.c_str(), path.c_str()) == 0) return true;
  Log("cannot write " + path.string() + ": " + std::strerror(ok ? errno : writeErr));
  ::unlink(tmp.c_str());
  return false;
}

std::optional<std::string> SafeFile::Read(const std::filesystem::path& path, size_t maxBytes, bool* tooBig) {
  if (tooBig) *tooBig = false;
  // O_NONBLOCK keeps the open from hanging on a FIFO, which the regular-file test then turns away.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st;
  // Asks about the open descriptor, so the answer holds for the file being read even if the path
  // is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  if (static_cast<size_t>(st.st_size) > maxBytes) {
    ::close(fd);
    if (tooBig) *tooBig = true;
    return std::nullopt;
  }
  std::string out(static_cast<size_t>(st.st_size), '\0');
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  // Drops the unfilled tail if the file shrank after its size was taken.
  out.resize(done);
  return out;
}

std::filesystem::path SafeFile::SetAside(const std::filesystem::path& path, std::initializer_list<const char*> companions) {
  std::filesystem::path bad = path;
  bad += ".bad";
  if (Exists(bad)) {
    const std::string base = bad.string() + "." + Stamp();
    bad = base;
    // For "a" the names tried are "a.bad", "a.bad.<stamp>", then "a.bad.<stamp>-2" and so on,
    // since rename would silently replace an existing file.
    for (int n = 2; Exists(bad); ++n) bad = base + "-" + std::to_string(n);
  }
  if (::rename(path.c_str(), bad.c_str()) != 0) {
    Log("cannot move " + path.string() + " aside: " + std::strerror(errno));
    return {};
  }
  for (const char* suffix : companions) {
    const std::filesystem::path from = path.string() + suffix;
    if (Exists(from)) ::rename(from.c_str(), (bad.string() + suffix).c_str());
  }
  // Only the newest few stamped copies stay; the first one is kept as it was.
  const std::string prefix = path.filename().string() + ".bad.";
  std::vector<std::filesystem::path> stamped;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // Companions must not use up the kept places; they are removed together with their main file
    // below.
    bool companion = false;
    for (const char* suffix : companions) {
      const std::string s = suffix;
      companion = companion || (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0);
    }
    if (!companion) stamped.push_back(entry.path());
  }
  std::sort(stamped.begin(), stamped.end());
  // With 5 stamped copies, i = 0 and 1 pass and the two oldest go. Adding on the left avoids
  // unsigned wrap-around when there are fewer than kKeptStamped.
  for (size_t i = 0; i + kKeptStamped < stamped.size(); ++i) {
    ::unlink(stamped[i].c_str());
    for (const char* suffix : companions) ::unlink((stamped[i].string() + suffix).c_str());
  }
  return bad;
}

}  // namespace engine
