#pragma once
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tools {

// A small stand-in for the maker's ad-info and offer-wall service, on 127.0.0.1 at a free port,
// serving the fixtures: the game list and the remote game state, the offers (each offer whose
// tracking link a device opened counts as completed for that device), and the icons. Tests start
// it themselves and can make any path misbehave; `tinyark_service` runs it by hand.
class LocalService {
 public:
  explicit LocalService(std::filesystem::path fixtures);
  ~LocalService();
  LocalService(const LocalService&) = delete;
  LocalService& operator=(const LocalService&) = delete;

  // Listens on 127.0.0.1 at `port` (0: a free one); false when it cannot.
  bool Start(int port = 0);
  void Stop();
  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // The remote game state in the game list's answer: "locked" and "game_version" (empty keeps the
  // fixture's).
  void SetGameState(const std::string& locked, const std::string& version);
  // Marks an offer completed for a device, as its tracking link does.
  void Complete(const std::string& device, const std::string& aid);

  // Misbehaviours for tests, by path: a fixed answer, an answer that never comes (within
  // `seconds`), an answer of `bytes` bytes.
  void Answer(const std::string& path, std::string body, std::string type = "application/json");
  void Hang(const std::string& path, double seconds);
  void Huge(const std::string& path, size_t bytes);
  // Requests seen on a path.
  int Hits(const std::string& path) const;

  static constexpr const char* kAdsPath = "/vostrelphp/getAdsInfo.php";
  static constexpr const char* kOffersPath = "/vostrelphp/getCpeInfo.php";

 private:
  std::string Fixture(const std::string& name, const std::string& device) const;
  std::string Offers(const std::string& device) const;
  void Count(const std::string& path);

  std::filesystem::path fixtures_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::string locked_, version_;
  std::set<std::pair<std::string, std::string>> completed_;
  std::map<std::string, std::pair<std::string, std::string>> answers_;
  std::map<std::string, double> hangs_;
  std::map<std::string, size_t> huge_;
  std::map<std::string, int> hits_;
};

}  // namespace tools
