#pragma once
#include <string>

#include "backend/FrontEnd.h"

namespace app {

// Opens the window front end (tinyark-sdl.so, next to the executable) on first use and keeps it
// for the rest of the process; headless runs that draw nothing never load it.
class FrontEndModule {
 public:
  static constexpr const char* kFileName = "tinyark-sdl.so";
  // nullptr, with the reason in `error`, when the module cannot be loaded.
  static backend::FrontEnd* Get(std::string& error);
};

}  // namespace app
