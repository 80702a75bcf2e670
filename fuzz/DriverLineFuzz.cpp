// The script driver's lines, each parsed and carried out on a running headless game. Commands
// that only let game time pass (`wait`, `frames`, `drag`), write a picture or end the run are
// left out: their arguments are read by the same number and target readers as the rest.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzFolder.h"
#include "app/App.h"
#include "app/ScriptDriver.h"
#include "../tests/support/GameReset.h"

namespace {
std::unique_ptr<app::App> running;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  fuzz::EmptyFolder();
  game::test::ResetWholeGame();
  engine::SetLogToStderr(false);
  app::Options o;
  o.headless = true;
  o.dataDir = fuzz::Folder().string();
  o.seed = 1;
  o.lang = "en";
  running = std::make_unique<app::App>(o);
  if (!running->Start()) std::abort();
  app::ScriptDriver driver(*running);
  std::string error;
  driver.Execute("press BtnSkip", error);
  for (int i = 0; i < 10; ++i) running->Frame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  app::ScriptDriver driver(*running);
  int n = 0;
  for (std::string line; std::getline(lines, line) && n < 32; ++n) {
    std::istringstream words(line);
    std::string cmd;
    words >> cmd;
    if (cmd == "wait" || cmd == "frames" || cmd == "drag" || cmd == "screenshot" || cmd == "quit") continue;
    std::string error;
    driver.Execute(line, error);
  }
  running->Frame();
  return 0;
}
