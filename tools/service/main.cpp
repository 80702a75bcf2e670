// tinyark_service: the local stand-in of the cross-promotion and offer-wall service, for playing
// the game against it by hand:
//   tinyark_service [--port N] [--state open|update|locked] [--fixtures DIR]
//   tinyark --service-url http://127.0.0.1:N
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "LocalService.h"

namespace {
// A signal handler may safely do little more than write a volatile sig_atomic_t, so the handler
// only sets this flag and the loop in main does the shutdown.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }
}  // namespace

int main(int argc, char** argv) {
  int port = 8729;
  std::string state = "open";
  std::string fixtures = TINYARK_SERVICE_FIXTURES;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // A flag given last without its value fails the i + 1 < argc test and falls through to the
    // usage message, exit code 2.
    if (a == "--port" && i + 1 < argc) port = std::atoi(argv[++i]);
    else if (a == "--state" && i + 1 < argc) state = argv[++i];
    else if (a == "--fixtures" && i + 1 < argc) fixtures = argv[++i];
    else {
      std::fprintf(stderr, "usage: tinyark_service [--port N (0: any free)] [--state open|update|locked] [--fixtures DIR]\n");
      return 2;
    }
  }
  tools::LocalService service(fixtures);
  // The state is set before Start, so the first request already sees it. "locked" passes an empty
  // version, which keeps the fixture's.
  if (state == "update") service.SetGameState("1", "2.0");
  else if (state == "locked") service.SetGameState("0", "");
  else if (state != "open") {
    std::fprintf(stderr, "tinyark_service: --state is open, update or locked, not %s\n", state.c_str());
    return 2;
  }
  if (!service.Start(port)) {
    std::fprintf(stderr, "tinyark_service: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::printf("serving %s (game state: %s) on %s\nplay against it: tinyark --service-url %s\n", fixtures.c_str(), state.c_str(),
              service.url().c_str(), service.url().c_str());
  // Piped stdout is usually fully buffered; without the flush, the URL could stay unseen while the
  // loop below waits.
  std::fflush(stdout);
  while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Reached within about 100 ms of SIGINT or SIGTERM, the loop's polling interval.
  service.Stop();
  return 0;
}
