/*
 * Lets a web address through to the installed opener and refuses the rest; accepted addresses are
 * also kept in a list, shared through function-local statics that are built on first use.
 */
#include "platform/Browser.h"

#include "engine/Log.h"
#include "platform/Http.h"

namespace platform {

namespace {
std::vector<std::string>& Opened() {
  static std::vector<std::string> list;
  return list;
}
std::function<void(const std::string&)>& Opener() {
  static std::function<void(const std::string&)> f;
  return f;
}
}  // namespace

bool Browser::Open(const std::string& url) {
  if (!Http::IsWebUrl(url)) {
    engine::Log("browser: refused to open a link that is not http or https");
    return false;
  }
  engine::Log("open in browser: " + url);
  // Drops the oldest first, so the list holds at most 100 addresses.
  if (Opened().size() >= 100) Opened().erase(Opened().begin());
  Opened().push_back(url);
  if (Opener()) Opener()(url);
  return true;
}

const std::vector<std::string>& Browser::opened() { return Opened(); }

void Browser::SetOpener(std::function<void(const std::string&)> opener) { Opener() = std::move(opener); }

}  // namespace platform
