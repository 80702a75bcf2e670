/*
 * Holds a picture as plain RGB bytes and writes it as a PNG file. Drawing goes through Set;
 * WritePng then puts a filter byte before each row, compresses the whole with zlib and wraps the
 * result in chunks built by Chunk and Be32.
 */
#include "app/autoplay/PngWriter.h"

#include <zlib.h>

#include <fstream>
#include <string>

namespace app {

namespace {

// PNG stores its numbers with the high byte first: 258 becomes 00 00 01 02 on any machine.
void Be32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xff);
}

// The length counts only the data, while the checksum covers the type and the data. `type` must
// have four characters.
void Chunk(std::string& out, const char* type, const std::string& data) {
  Be32(out, static_cast<uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  Be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

RgbImage::RgbImage(int w, int h, uint32_t rgb) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 3) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) Set(x, y, rgb);
}

void RgbImage::Set(int x, int y, uint32_t rgb) {
  // Points outside the picture are dropped, so callers may draw past the edges.
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // In a picture 960 wide, x 2 and y 1 start at byte (960 + 2) * 3 = 2886.
  uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
  p[0] = static_cast<uint8_t>(rgb >> 16);
  p[1] = static_cast<uint8_t>(rgb >> 8);
  p[2] = static_cast<uint8_t>(rgb);
}

bool RgbImage::WritePng(const std::filesystem::path& file) const {
  // Each row starts with filter type 0.
  std::string raw;
  // One extra byte per row for the filter type.
  raw.reserve(pixels.size() + height);
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(&pixels[static_cast<size_t>(y) * width * 3]), static_cast<size_t>(width) * 3);
  }
  // `size` goes in as the room available and comes back as the length used; the resize below cuts
  // off the unused tail.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                static_cast<uLong>(raw.size()), 9) != Z_OK)
    return false;
  packed.resize(size);
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  Be32(header, static_cast<uint32_t>(width));
  Be32(header, static_cast<uint32_t>(height));
  // The explicit length is needed because the zero bytes would otherwise end the string early.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", packed);
  Chunk(png, "IEND", "");
  // Binary mode keeps newline bytes from being translated on Windows.
  std::ofstream out(file, std::ios::binary);
  out << png;
  return static_cast<bool>(out);
}

}  // namespace app
