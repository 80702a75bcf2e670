#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace app {

// An RGB picture written as PNG (zlib's deflate, our own chunks).
struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // rows of r, g, b

  RgbImage(int w, int h, uint32_t rgb);
  void Set(int x, int y, uint32_t rgb);
  bool WritePng(const std::filesystem::path& file) const;
};

}  // namespace app
