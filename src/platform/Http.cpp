/*
 * Carries out HTTP requests on three worker threads, started by the first Send. A job goes from
 * the queue through a worker's Fetch to the list of answers, and Tick takes it from there to its
 * callback on the thread that calls Tick. One mutex guards the queue, the answers and the
 * counters; a second guards the set of clients in flight, which the destructor uses to cut
 * transfers short. Reset invalidates older jobs by raising a generation number that each job
 * carries.
 */
#include "platform/Http.h"

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/Log.h"

namespace platform {

namespace {
constexpr int kWorkers = 3;
constexpr time_t kConnectSeconds = 3;

struct Job {
  uint64_t generation;
  Http::Request request;
  Http::Callback callback;
};
struct Done {
  uint64_t generation;
  Http::Callback callback;
  Http::Response response;
};

// "http://host:port/path?q" -> ("http://host:port", "/path?q").
bool Split(const std::string& url, std::string& origin, std::string& path) {
  if (!Http::IsWebUrl(url)) return false;
  const size_t hostAt = url.find("://") + 3;
  const size_t slash = url.find('/', hostAt);
  origin = url.substr(0, slash);
  path = slash == std::string::npos ? "/" : url.substr(slash);
  return origin.size() > hostAt;
}

// The clients in flight, so that quitting can cut them short instead of waiting out a slow server.
std::mutex gClientsMutex;
std::set<httplib::Client*> gClients;

// Keeps a client in gClients for as long as it may be stopped from outside. Fetch declares it
// after the client, so it is destroyed first and the set never holds a pointer to a dead client.
struct InFlight {
  explicit InFlight(httplib::Client* c) : client(c) {
    std::lock_guard lock(gClientsMutex);
    gClients.insert(c);
  }
  ~InFlight() {
    std::lock_guard lock(gClientsMutex);
    gClients.erase(client);
  }
  httplib::Client* client;
};

Http::Response Fetch(const Http::Request& r) {
  Http::Response out;
  std::string origin, path;
  if (!Split(r.url, origin, path)) {
    out.error = "not an http or https address";
    return out;
  }
  httplib::Client client(origin);
  if (!client.is_valid()) {
    out.error = "unusable address";
    return out;
  }
  const auto timeout = std::chrono::duration<double>(r.timeoutSeconds);
  // Adding 1 after truncation keeps a timeout below one second from becoming 0: 0.5 gives 1
  // second, while the default 4 gives min(3, 5) = 3.
  client.set_connection_timeout(std::min<time_t>(kConnectSeconds, static_cast<time_t>(r.timeoutSeconds) + 1), 0);
  client.set_read_timeout(std::chrono::duration_cast<std::chrono::microseconds>(timeout));
  client.set_write_timeout(std::chrono::duration_cast<std::chrono::microseconds>(timeout));
  client.set_follow_location(false);

  httplib::Params params(r.form.begin(), r.form.end());
  httplib::Request req;
  req.method = r.post ? "POST" : "GET";
  req.path = path;
  if (!r.form.empty()) {
    const std::string query = httplib::detail::params_to_query_str(params);
    if (r.post) {
      req.body = query;
      req.set_header("Content-Type", "application/x-www-form-urlencoded");
    } else {
      req.path += (path.find('?') == std::string::npos ? "?" : "&") + query;
    }
  }
  // The whole answer within the timeout and the size limit, however the server drips it.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Set by the two handlers when they break off the transfer. They are tested before the library's
  // own error, so the log names the limit that was hit.
  bool tooBig = false, tooSlow = false;
  req.response_handler = [&](const httplib::Response& head) {
    // Refuses on the announced length before the body is read; an answer without that header is
    // still held to the limit chunk by chunk.
    if (head.has_header("Content-Length") && std::strtoull(head.get_header_value("Content-Length").c_str(), nullptr, 10) > r.maxBytes) tooBig = true;
    return !tooBig;
  };
  req.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
    if (out.body.size() + length > r.maxBytes) tooBig = true;
    if (std::chrono::steady_clock::now() > deadline) tooSlow = true;
    if (tooBig || tooSlow) return false;
    out.body.append(data, length);
    return true;
  };
  httplib::Response res;
  httplib::Error error = httplib::Error::Success;
  const InFlight inFlight(&client);
  const bool sent = client.send(req, res, error);
  out.status = res.status;
  if (tooBig) out.error = "answer over " + std::to_string(r.maxBytes) + " bytes";
  else if (tooSlow) out.error = "answer slower than the timeout";
  else if (!sent) out.error = httplib::to_string(error);
  else if (res.status != 200) out.error = "status " + std::to_string(res.status);
  out.ok = out.error.empty();
  if (!out.ok) out.body.clear();
  return out;
}
}  // namespace

struct Http::Impl {
  std::mutex mutex;
  std::condition_variable wake, answered;
  std::deque<Job> jobs;
  std::vector<Done> done;
  size_t running = 0;
  uint64_t generation = 1;
  bool stop = false;
  std::vector<std::thread> workers;

  void Work() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stop || !jobs.empty(); });
      if (stop) return;
      Job job = std::move(jobs.front());
      jobs.pop_front();
      ++running;
      // Released during the transfer so that Send, Tick and the other workers can go on; the job
      // is already counted in running, so pending does not lose it.
      lock.unlock();
      Response response = Fetch(job.request);
      lock.lock();
      --running;
      done.push_back({job.generation, std::move(job.callback), std::move(response)});
      answered.notify_all();
    }
  }
};

Http& Http::Instance() {
  static Http h;
  return h;
}

Http::Impl& Http::impl() {
  if (!impl_) {
    impl_ = new Impl;
    for (int i = 0; i < kWorkers; ++i) impl_->workers.emplace_back([this] { impl_->Work(); });
  }
  return *impl_;
}

Http::~Http() {
  if (!impl_) return;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stop = true;
  }
  impl_->wake.notify_all();
  {
    std::lock_guard lock(gClientsMutex);
    for (httplib::Client* c : gClients) c->stop();
  }
  // The workers use impl_ until they return, so it may be deleted only after each has been joined.
  for (std::thread& t : impl_->workers) t.join();
  delete impl_;
}

bool Http::IsWebUrl(const std::string& url) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string s = scheme;
    if (url.size() > s.size() && url.compare(0, s.size(), s) == 0) return true;
  }
  return false;
}

void Http::Send(Request request, Callback callback) {
  Impl& m = impl();
  std::lock_guard lock(m.mutex);
  m.jobs.push_back({m.generation, std::move(request), std::move(callback)});
  m.wake.notify_one();
}

void Http::Tick() {
  Http& h = Instance();
  if (!h.impl_) return;
  std::vector<Done> ready;
  uint64_t generation;
  {
    std::lock_guard lock(h.impl_->mutex);
    // Taken out under the lock but run after it is released, since a callback may call Send, which
    // locks the same mutex.
    ready.swap(h.impl_->done);
    generation = h.impl_->generation;
  }
  for (Done& d : ready) {
    if (d.generation != generation || !d.callback) continue;
    if (!d.response.ok) engine::Log("http: " + d.response.error);
    d.callback(d.response);
  }
}

size_t Http::pending() const {
  if (!impl_) return 0;
  std::lock_guard lock(impl_->mutex);
  return impl_->jobs.size() + impl_->running + impl_->done.size();
}

bool Http::WaitAll(double maxSeconds) {
  if (!impl_) return true;
  // Answers may ask for more (a list, then its icons): wait for those too.
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  for (;;) {
    bool idle;
    {
      std::unique_lock lock(impl_->mutex);
      idle = impl_->answered.wait_until(lock, until, [&] { return impl_->jobs.empty() && impl_->running == 0; });
    }
    Tick();
    if (!idle) return false;
    // A callback that sent a new request makes pending non-zero, and the loop waits again with the
    // same deadline.
    if (pending() == 0) return true;
  }
}

void Http::Reset() {
  if (!impl_) return;
  std::lock_guard lock(impl_->mutex);
  // A job that a worker is fetching cannot be recalled: begun under generation 1, its answer
  // arrives after this has made it 2, and Tick skips it.
  ++impl_->generation;
  impl_->jobs.clear();
  impl_->done.clear();
}

}  // namespace platform
