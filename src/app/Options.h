#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of `tinyark`.
struct Options {
  bool headless = false;
  std::string dataDir;             // empty: the default data folder
  std::optional<uint32_t> seed;
  std::string lang;                // empty: from the system language
  std::string script;              // file, "-" for stdin, empty for none
  std::string screenshot;          // PNG written after start-up (window or offscreen)
  std::string serviceUrl;          // empty: the address in assets/services.txt
  int screenWidth = 0, screenHeight = 0;  // --screen WxH: the shape of the headless screen
  bool help = false;

  // Fills `error` and returns nothing on a bad command line.
  static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};

}  // namespace app
