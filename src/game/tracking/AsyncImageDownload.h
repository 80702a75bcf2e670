#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {
class Image;
}

namespace game {

// Pictures of the promoted games: each address is downloaded once into the data folder's
// "ImageCache" folder, under a file named by a hash of the address (so a remote name can never
// reach outside the folder), and shown from there through the sprite "cache/<hash>". Only PNG
// pictures within the size limit are kept; a failed download leaves the image as it was.
class AsyncImageDownload {
 public:
  static constexpr size_t kMaxBytes = 1024 * 1024;
  static constexpr const char* kFolder = "ImageCache";

  // Shows the picture at `url` in `image` (now when cached, else once downloaded).
  static void SetAsyncImage(const std::string& url, engine::Image* image);
  // The stable hash of an address (FNV-1a, 64 bits).
  static uint64_t Hash(const std::string& url);
  static std::filesystem::path CacheFile(const std::string& url);
  static std::string SpriteOf(const std::string& url);
  // Downloads started since the last Reset (each address once while it is cached).
  static int downloads();
  static void Reset();
};

}  // namespace game
