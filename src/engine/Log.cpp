#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {
std::ofstream& LogFile() {
  static std::ofstream file;
  return file;
}
bool toStderr = true;
}  // namespace

void Log(std::string_view line) {
  if (toStderr) std::cerr << line << '\n';
  auto& file = LogFile();
  if (file.is_open()) file << line << '\n' << std::flush;
}

void SetLogFile(const std::filesystem::path& file) {
  auto& f = LogFile();
  if (f.is_open()) f.close();
  f.open(file, std::ios::app);
  if (!f) std::cerr << "cannot open log file " << file.string() << '\n';
}

void SetLogToStderr(bool on) { toStderr = on; }

}  // namespace engine
