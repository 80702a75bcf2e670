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
  std::string exportSave;          // --export-save FILE: write the data folder's saves and leave
  std::string importSave;
  double autoplayHours = 0;        // --autoplay HOURS: a bot plays that long (0: no autoplay)
  std::string report;              // --report DIR: the autoplay's pacing report
  bool autoplayAds = false;        // --ads all|none: whether the bot watches the videos offered          // --import-save FILE: check, keep the old saves aside, replace

  // Fills `error` and returns nothing on a bad command line.
  static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};

}  // namespace app
