/*
 * Logs each address it is given and keeps the last 100 in a process-wide list, dropping the oldest
 * once it is full.
 */
#include "platform/Browser.h"

#include "engine/Log.h"

namespace platform {

namespace {
std::vector<std::string>& Opened() {
  static std::vector<std::string> list;
  return list;
}
}  // namespace

void Browser::Open(const std::string& url) {
  engine::Log("open in browser: " + url);
  if (Opened().size() >= 100) Opened().erase(Opened().begin());
  Opened().push_back(url);
}

const std::vector<std::string>& Browser::opened() { return Opened(); }

}  // namespace platform
