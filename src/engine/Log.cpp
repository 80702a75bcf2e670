#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

namespace engine {
namespace {

struct LogState {
  int fd = -1;
  std::filesystem::path path;
  size_t size = 0;
  std::string last;
  size_t repeats = 0;
  bool toStderr = true;
};

LogState& State() {
  static LogState s;
  return s;
}

// Never through a link planted at the log's name: that entry is removed and a file made.
// Nor through anything but a plain file (a pipe there would hang the start): refused.
int OpenNoFollow(const std::filesystem::path& file) {
  const int flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  int fd = ::open(file.c_str(), flags, 0644);
  if (fd < 0 && errno == ELOOP) {
    ::unlink(file.c_str());
    fd = ::open(file.c_str(), flags, 0644);
  }
  struct stat st {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

void Rotate(LogState& s) {
  ::close(s.fd);
  std::filesystem::path old = s.path;
  old += ".1";
  // rename replaces the entry at the old name, link or not, without following it.
  ::rename(s.path.c_str(), old.c_str());
  s.fd = OpenNoFollow(s.path);
  s.size = 0;
}

void Emit(LogState& s, const std::string& text) {
  if (s.toStderr) std::cerr << text << '\n';
  if (s.fd < 0) return;
  if (s.size + text.size() + 1 > kLogFileLimit) Rotate(s);
  if (s.fd < 0) return;
  std::string out = text;
  out += '\n';
  if (::write(s.fd, out.data(), out.size()) > 0) s.size += out.size();
}

void FlushRepeats(LogState& s) {
  if (s.repeats == 0) return;
  Emit(s, "(the line above repeated " + std::to_string(s.repeats) + " more times)");
  s.repeats = 0;
}

}  // namespace

void Log(std::string_view line) {
  auto& s = State();
  // A line said again and again (each frame, each level of a loop) is written once with a count.
  if (line == s.last) {
    ++s.repeats;
    return;
  }
  FlushRepeats(s);
  s.last.assign(line);
  Emit(s, s.last);
}

void SetLogFile(const std::filesystem::path& file) {
  auto& s = State();
  FlushRepeats(s);
  s.last.clear();
  if (s.fd >= 0) ::close(s.fd);
  s.path = file;
  s.fd = OpenNoFollow(file);
  s.size = 0;
  struct stat st;
  if (s.fd >= 0 && ::fstat(s.fd, &st) == 0) s.size = static_cast<size_t>(st.st_size);
  if (s.fd < 0) std::cerr << "cannot open log file " << file.string() << ": " << std::strerror(errno) << '\n';
}

void SetLogToStderr(bool on) { State().toStderr = on; }

}  // namespace engine
