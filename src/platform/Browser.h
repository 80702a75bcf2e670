#pragma once
#include <string>
#include <vector>

namespace platform {

// Stand-in for opening a web page in the device's browser: this platform has none to hand the
// address to, so it is logged and kept.
class Browser {
 public:
  static void Open(const std::string& url);
  static const std::vector<std::string>& opened();
};

}  // namespace platform
