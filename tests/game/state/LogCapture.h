#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/Log.h"

namespace game::test {

// Sends the engine log to a fresh file for the life of the object and reads it back.
class LogCapture {
 public:
  LogCapture()
      : path_(std::filesystem::temp_directory_path() /
              ("bignum_log_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++) + ".txt")) {
    std::filesystem::remove(path_);
    engine::SetLogToStderr(false);
    engine::SetLogFile(path_);
  }
  ~LogCapture() {
    engine::SetLogToStderr(true);
    std::filesystem::remove(path_);
  }
  std::string Text() const {
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

}  // namespace game::test
