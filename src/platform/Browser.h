#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Opens a web page in the device's browser. Only http and https addresses are opened; anything
// else (a file, a script, an app scheme) is refused and logged. Every address asked for is logged
// and kept; the window front end hands the accepted ones to the system.
class Browser {
 public:
  // False when the address was refused.
  static bool Open(const std::string& url);
  static const std::vector<std::string>& opened();
  // How the front end opens an address; none headless.
  static void SetOpener(std::function<void(const std::string&)> opener);
};

}  // namespace platform
