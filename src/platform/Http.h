#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The HTTP client of the services (cross-promotion, offer wall, icons). Requests run on worker
// threads so that a frame never waits; answers are handed to their callbacks on the main thread
// by Tick. Only http and https addresses are fetched; a body over the request's limit, a server
// slower than its timeout or a failed connection answers with ok = false.
class Http {
 public:
  struct Request {
    std::string url;
    bool post = false;
    std::vector<std::pair<std::string, std::string>> form;  // query of a GET, fields of a POST
    size_t maxBytes = 256 * 1024;
    double timeoutSeconds = 4;
  };
  struct Response {
    bool ok = false;
    int status = 0;
    std::string body;
    std::string error;  // why it failed, for the log
  };
  using Callback = std::function<void(const Response&)>;

  static Http& Instance();
  // Queues the request; the callback runs from a later Tick.
  void Send(Request request, Callback callback);
  // Runs the callbacks of the answered requests; the app calls it once a frame.
  static void Tick();
  // Requests queued or running, answers not yet handed over included.
  size_t pending() const;
  // Blocks until every request has answered (at most `maxSeconds`), then hands the answers over.
  // For the script driver and tests, never for a frame.
  bool WaitAll(double maxSeconds);
  // Forgets every callback still waiting (a new run of the game); running requests finish unseen.
  void Reset();

  // "http://" or "https://" followed by a host.
  static bool IsWebUrl(const std::string& url);

  ~Http();

 private:
  Http() = default;
  struct Impl;
  Impl& impl();
  Impl* impl_ = nullptr;
};

}  // namespace platform
