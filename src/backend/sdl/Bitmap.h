#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace backend {

// A colour with straight (not premultiplied) alpha, 0..255 per channel.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// Pixels in memory, RGBA byte order, straight alpha: where baked art (icons, text blocks) is
// put together before it becomes a texture. Compositing here keeps the edges of glyphs clean,
// which SDL's blits onto transparent surfaces do not.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  Rgba* data() { return pixels_.data(); }
  const Rgba* data() const { return pixels_.data(); }
  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Lays `c` over one pixel with a coverage of 0..1; pixels outside are ignored.
  void Blend(int x, int y, Rgba c, float coverage = 1.0f);
  // Lays `src` over this bitmap with its top left at (x, y), faded by `alpha`.
  void Composite(const Bitmap& src, int x, int y, float alpha = 1.0f);
  // Anti-aliased disc and ring (between the two radii), centre and radii in pixels.
  void FillCircle(float cx, float cy, float radius, Rgba c);
  void FillRing(float cx, float cy, float outer, float inner, Rgba c);
  // Anti-aliased rounded rectangle (x, y top left) and a line with round ends.
  void FillRoundRect(float x, float y, float w, float h, float radius, Rgba c);
  void FillCapsule(float x0, float y0, float x1, float y1, float radius, Rgba c);
  // Anti-aliased ellipse turned by `degrees`, and a polygon (x, y pairs; even-odd rule).
  void FillEllipse(float cx, float cy, float rx, float ry, float degrees, Rgba c);
  void FillPolygon(const std::vector<float>& xy, Rgba c);
  // A smooth copy of another size: an area average (growing repeats pixels).
  Bitmap Scaled(int width, int height) const;
  // Colour shift of every pixel: hue turned by degrees, saturation and lightness factors.
  void AdjustHsl(float hueDegrees, float saturation, float lightness);

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;
};

}  // namespace backend
