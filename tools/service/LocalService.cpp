/*
 * Serves canned answers over HTTP on the loopback address in place of the game's outside services.
 * One handler takes every GET and POST, counts it, then looks for a set delay, an oversized body
 * and a fixed answer, in that order, before it falls back to the built-in routes and finally 404.
 * The setters may be called while the server thread is running, so the maps they share with the
 * handler are guarded by mutex_. A visit to /cpe/track marks an offer complete, which shows in the
 * next offers answer for that device.
 */
#include "LocalService.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tools {

namespace {
// A file that cannot be opened gives an empty string, which Offers turns into "[]".
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not expanded again. The searched text must not be empty.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// Allows no slash and no "..", so the name stays within the icons folder: "rocket.png" passes,
// "a/b.png" does not.
bool PlainName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
  return name.find("..") == std::string::npos;
}

std::string Page(const std::string& text) {
  return "<!doctype html><html><body style=\"font-family:sans-serif\"><h1>" + text + "</h1></body></html>";
}
}  // namespace

LocalService::LocalService(std::filesystem::path fixtures) : fixtures_(std::move(fixtures)) {}

LocalService::~LocalService() { Stop(); }

bool LocalService::Start(int port) {
  server_ = std::make_unique<httplib::Server>();
  auto route = [this](const httplib::Request& req, httplib::Response& res) {
    const std::string& path = req.path;
    Count(path);
    // Negative means that no delay is set; a delay of 0 still counts and answers "{}" at once.
    double hang = -1;
    size_t huge = 0;
    std::pair<std::string, std::string> fixed;
    bool hasFixed = false;
    {
      // Copies the settings and lets go of the lock before answering. A long hang would otherwise
      // block the setters and other requests, and Complete, Fixture and Offers take the same mutex
      // further down.
      std::lock_guard lock(mutex_);
      if (auto it = hangs_.find(path); it != hangs_.end()) hang = it->second;
      if (auto it = huge_.find(path); it != huge_.end()) huge = it->second;
      if (auto it = answers_.find(path); it != answers_.end()) fixed = it->second, hasFixed = true;
    }
    if (hang >= 0) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(hang);
      while (!stopping_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      res.set_content("{}", "application/json");
      return;
    }
    if (huge > 0) {
      // Sent in chunks without a length, so that only the reader's own limit can stop it.
      auto sent = std::make_shared<size_t>(0);
      // The provider runs after this handler has returned, so its byte count lives in a shared
      // pointer and not on the stack.
      res.set_chunked_content_provider("application/json", [this, huge, sent](size_t, httplib::DataSink& sink) {
        static const std::string block(64 * 1024, ' ');
        if (stopping_ || *sent >= huge) {
          sink.done();
          return true;
        }
        // The last block is cut to what remains: 100 KiB goes out as 64 and then 36.
        const size_t n = std::min(block.size(), huge - *sent);
        *sent += n;
        return sink.write(block.data(), n);
      });
      return;
    }
    if (hasFixed) {
      res.set_content(fixed.first, fixed.second.c_str());
      return;
    }
    if (req.method == "POST" && path == kAdsPath) {
      res.set_content(Fixture("ads.json", ""), "application/json");
    } else if (req.method == "POST" && path == kOffersPath) {
      res.set_content(Offers(req.get_param_value("deviceid")), "application/json");
    } else if (req.method == "GET" && path.rfind("/icons/", 0) == 0 && PlainName(path.substr(7))) {
      const auto file = fixtures_ / "icons" / path.substr(7);
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) {
        res.status = 404;
        return;
      }
      res.set_content(ReadFile(file), "image/png");
    } else if (req.method == "GET" && path == "/cpe/track") {
      Complete(req.get_param_value("device_id"), req.get_param_value("aid"));
      res.set_content(Page("Offer started. Come back to Tiny Ark for your reward."), "text/html");
    } else if (req.method == "GET" && path.rfind("/store/", 0) == 0) {
      res.set_content(Page("Store page"), "text/html");
    } else {
      res.status = 404;
    }
  };
  server_->Get(".*", route);
  server_->Post(".*", route);
  // Port 0 lets the system pick a free one; a failed bind leaves a port that is not positive, and
  // no thread is started.
  port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Bound already, so connections wait in the backlog; this only spares the first one.
  for (int i = 0; i < 200 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return true;
}

void LocalService::Stop() {
  if (!server_) return;
  // Raised before the join so that hanging and chunked answers end early instead of holding up the
  // shutdown. The server is destroyed only after its thread has finished, and a second call
  // returns at once.
  stopping_ = true;
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

void LocalService::SetGameState(const std::string& locked, const std::string& version) {
  std::lock_guard lock(mutex_);
  locked_ = locked;
  version_ = version;
}

void LocalService::Complete(const std::string& device, const std::string& aid) {
  std::lock_guard lock(mutex_);
  completed_.insert({device, aid});
}

void LocalService::Answer(const std::string& path, std::string body, std::string type) {
  std::lock_guard lock(mutex_);
  answers_[path] = {std::move(body), std::move(type)};
}

void LocalService::Hang(const std::string& path, double seconds) {
  std::lock_guard lock(mutex_);
  hangs_[path] = seconds;
}

void LocalService::Huge(const std::string& path, size_t bytes) {
  std::lock_guard lock(mutex_);
  huge_[path] = bytes;
}

// Counts requests however they were answered, 404 included; an unknown path gives 0.
int LocalService::Hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

void LocalService::Count(const std::string& path) {
  std::lock_guard lock(mutex_);
  ++hits_[path];
}

std::string LocalService::Fixture(const std::string& name, const std::string&) const {
  std::string text = ReadFile(fixtures_ / name);
  ReplaceAll(text, "{base}", url());
  // With exceptions off, text that is not JSON comes back as discarded and is served as it stands.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return text;
  std::lock_guard lock(mutex_);
  if (j.is_object()) {
    // An empty setting keeps the fixture's own value.
    if (!locked_.empty()) j["locked"] = locked_;
    if (!version_.empty()) j["game_version"] = version_;
  }
  return j.dump();
}

std::string LocalService::Offers(const std::string& device) const {
  std::string text = ReadFile(fixtures_ / "offers.json");
  ReplaceAll(text, "{base}", url());
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_array()) return "[]";
  std::lock_guard lock(mutex_);
  for (auto& offer : j) {
    offer["device_id"] = device;
    // Matches device and aid together, so completing an offer on one device leaves it open on the
    // others.
    if (completed_.count({device, offer.value("aid", "")})) {
      offer["complete"] = 2;
      offer["isreward"] = 1;
    }
  }
  return j.dump();
}

}  // namespace tools
