/*
 * Gives an image the sprite of a web picture, downloading it into a cache folder when it is not
 * there yet. SetAsyncImage uses a cached file at once; otherwise it queues the image under its
 * address, and one request serves all who wait. The answer is checked, written to the cache and
 * handed to the waiting images by Show, or the queue is dropped on failure.
 */
#include "game/tracking/AsyncImageDownload.h"

#include <map>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/SafeFile.h"
#include "engine/ui/Image.h"
#include "platform/Http.h"

namespace game {

namespace {
struct Waiting {
  std::map<std::string, std::vector<engine::Handle<engine::Image>>> byUrl;
  int downloads = 0;
};
Waiting& W() {
  static Waiting w;
  return w;
}

constexpr uint32_t kMaxSide = 1024;

uint32_t BigEndian(const std::string& s, size_t at) {
  uint32_t v = 0;
  // The first byte is the most significant: 0, 0, 1, 0 gives 256. The cast keeps bytes from 0x80
  // up from being sign-extended.
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// A PNG whose header asks for a picture of a sane size: a small file cannot unpack into gigabytes.
bool IsPng(const std::string& body) {
  // 33 bytes are the 8-byte signature plus the whole IHDR chunk of 25, so the reads at 16 to 23
  // stay inside the body.
  if (body.size() < 33 || body.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) != 0 || body.compare(12, 4, "IHDR") != 0) return false;
  const uint32_t w = BigEndian(body, 16), h = BigEndian(body, 20);
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
}

void Show(const std::string& url) {
  auto it = W().byUrl.find(url);
  if (it == W().byUrl.end()) return;
  const std::string sprite = AsyncImageDownload::SpriteOf(url);
  // A handle that no longer gives an image is passed over.
  for (auto& h : it->second)
    if (engine::Image* img = h.get()) img->sprite = sprite;
  W().byUrl.erase(it);
}
}  // namespace

uint64_t AsyncImageDownload::Hash(const std::string& url) {
  // Names both the cache file and the sprite, so changing a constant would cause pictures already
  // cached to be downloaded again.
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : url) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::filesystem::path AsyncImageDownload::CacheFile(const std::string& url) {
  return engine::DataFolder::Path() / kFolder / std::to_string(Hash(url));
}

std::string AsyncImageDownload::SpriteOf(const std::string& url) { return "cache/" + std::to_string(Hash(url)); }

int AsyncImageDownload::downloads() { return W().downloads; }

void AsyncImageDownload::Reset() { W() = {}; }

void AsyncImageDownload::SetAsyncImage(const std::string& url, engine::Image* image) {
  if (!image || url.empty()) return;
  const std::filesystem::path file = CacheFile(url);
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec) && !engine::SafeFile::IsLink(file)) {
    image->sprite = SpriteOf(url);
    return;
  }
  if (!platform::Http::IsWebUrl(url)) {
    engine::Log("image: not an http or https address; not downloaded");
    return;
  }
  auto& waiting = W().byUrl[url];
  // Queued before Send, so the handler finds the entry however soon it runs.
  waiting.emplace_back(image);
  if (waiting.size() > 1) return;  // already on its way
  ++W().downloads;
  platform::Http::Request r;
  r.url = url;
  r.maxBytes = kMaxBytes;
  platform::Http::Instance().Send(std::move(r), [url, file](const platform::Http::Response& res) {
    if (!res.ok || !IsPng(res.body)) {
      if (res.ok) engine::Log("image: the answer is not a PNG picture; ignored");
      // Dropping the entry lets a later call for this address send a new request; with it in
      // place, images would only queue up.
      W().byUrl.erase(url);
      return;
    }
    std::error_code mk;
    std::filesystem::create_directories(file.parent_path(), mk);
    if (!engine::SafeFile::WriteAtomically(file, res.body)) {
      engine::Log("image: cannot write " + file.string());
      W().byUrl.erase(url);
      return;
    }
    Show(url);
  });
}

}  // namespace game
