#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "../../support/TestFolder.h"

namespace game::test {

// Sends the engine log to a fresh file for the life of the object and reads it back.
class LogCapture {
 public:
  LogCapture() {
    engine::SetLogToStderr(false);
    engine::SetLogFile(path_);
  }
  ~LogCapture() { engine::SetLogToStderr(true); }
  std::string Text() const {
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  TestFolder folder_{"log"};
  std::filesystem::path path_ = folder_ / "log.txt";
};

}  // namespace game::test
