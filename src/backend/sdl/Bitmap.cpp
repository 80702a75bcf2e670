/*
 * Draws anti-aliased shapes into a block of straight-alpha pixels, lays one bitmap over another,
 * and makes resized or recoloured versions. The shape fillers share one scheme: clip the shape's
 * bounding box to the bitmap, work out a coverage of 0..1 for each pixel in it, and leave the
 * mixing to Blend. Composite goes through Blend as well, while Scaled and AdjustHsl handle pixels
 * directly. Pixel (x, y) spans x..x+1, so its centre lies at x + 0.5.
 */
#include "backend/sdl/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace backend {

// Negative sizes become 0 and give an empty bitmap. The cast comes before the product so that a
// large area does not overflow int.
Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<size_t>(width_) * height_) {}

void Bitmap::Blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float sa = c.a / 255.0f * std::clamp(coverage, 0.0f, 1.0f);
  // Leaving here keeps `oa` above zero for the division in `mix`.
  if (sa <= 0.0f) return;
  Rgba& d = At(x, y);
  const float da = d.a / 255.0f;
  // Source-over for straight alpha: colours are weighted by their alpha, then divided by the
  // resulting one. Opaque red at coverage 0.5 over opaque blue gives oa = 1 and red 128; over a
  // transparent pixel it gives oa = 0.5 and red 127.5 / 0.5 = 255, so the colour does not darken.
  const float oa = sa + da * (1.0f - sa);
  auto mix = [&](uint8_t s, uint8_t t) {
    return static_cast<uint8_t>(std::lround((s * sa + t * da * (1.0f - sa)) / oa));
  };
  d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255.0f))};
}

void Bitmap::Composite(const Bitmap& src, int x, int y, float alpha) {
  // Source range that lands inside this bitmap: with x = -3 it starts at source column 3, which
  // falls on column 0. Without overlap the loops do not run.
  const int x0 = std::max(0, -x), y0 = std::max(0, -y);
  const int x1 = std::min(src.width(), width_ - x), y1 = std::min(src.height(), height_ - y);
  for (int sy = y0; sy < y1; ++sy)
    for (int sx = x0; sx < x1; ++sx) Blend(x + sx, y + sy, src.At(sx, sy), alpha);
}

// An inner radius of 0 switches off the hole test in FillRing.
void Bitmap::FillCircle(float cx, float cy, float radius, Rgba c) { FillRing(cx, cy, radius, 0.0f, c); }

void Bitmap::FillRing(float cx, float cy, float outer, float inner, Rgba c) {
  // One pixel of margin leaves room for the soft edge.
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - outer - 1)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(cx + outer + 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - outer - 1)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(cy + outer + 1)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // Coverage falls from 1 to 0 over one pixel across the rim: for outer = 10, d = 9.5 gives 1,
      // d = 10 gives 0.5 and d = 10.5 gives 0.
      float cover = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
      // Without the test on `inner`, a disc would show a faint hole, because d = 0 would give a
      // coverage of only 0.5.
      if (inner > 0.0f) cover = std::min(cover, std::clamp(d - inner + 0.5f, 0.0f, 1.0f));
      Blend(x, y, c, cover);
    }
}

void Bitmap::FillRoundRect(float x, float y, float w, float h, float radius, Rgba c) {
  // Corners cannot meet past the middle: a 20 x 10 box asked for radius 50 gets 5 and becomes a
  // pill.
  radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  const int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(width_ - 1, static_cast<int>(std::ceil(x + w)));
  const int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(height_ - 1, static_cast<int>(std::ceil(y + h)));
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      // Signed distance to the rounded box.
      const float qx = std::abs(px + 0.5f - (x + w * 0.5f)) - (w * 0.5f - radius);
      const float qy = std::abs(py + 0.5f - (y + h * 0.5f)) - (h * 0.5f - radius);
      // qx and qy measure how far the pixel centre lies beyond the box shrunk by `radius`. Past a
      // corner the hypot counts, inside the shrunk box the negative term does. With qx = 3, qy = 4
      // and radius 5 the result is 5, on the rim, so the pixel is half covered.
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
      Blend(px, py, c, std::clamp(radius - outside + 0.5f, 0.0f, 1.0f));
    }
}

void Bitmap::FillEllipse(float cx, float cy, float rx, float ry, float degrees, Rgba c) {
  // Keeps the divisions by the radii finite.
  rx = std::max(rx, 0.01f);
  ry = std::max(ry, 0.01f);
  const float a = degrees * 3.14159265f / 180.0f, ca = std::cos(a), sa = std::sin(a);
  // At any angle the ellipse stays within a circle of its larger radius, so the box need not
  // follow the turn.
  const float reach = std::max(rx, ry) + 1;
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - reach))), x1 = std::min(width_ - 1, static_cast<int>(std::ceil(cx + reach)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - reach))), y1 = std::min(height_ - 1, static_cast<int>(std::ceil(cy + reach)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      // Turns the offset back by the angle and scales it, so that the rim lies at r = 1.
      const float u = (dx * ca + dy * sa) / rx, v = (-dx * sa + dy * ca) / ry;
      const float r = std::sqrt(u * u + v * v);
      // Distance to the rim in pixels, roughly, for a one-pixel soft edge.
      const float edge = (1.0f - r) * std::min(rx, ry);
      // The soft edge is one pixel wide along the shorter axis and wider along the longer: two
      // pixels for radii of 20 and 10.
      Blend(x, y, c, std::clamp(edge + 0.5f, 0.0f, 1.0f));
    }
}

void Bitmap::FillPolygon(const std::vector<float>& xy, Rgba c) {
  // A trailing value without a partner is dropped.
  const size_t n = xy.size() / 2;
  if (n < 3) return;
  float minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
  for (size_t i = 0; i < n; ++i) {
    minX = std::min(minX, xy[2 * i]);
    maxX = std::max(maxX, xy[2 * i]);
    minY = std::min(minY, xy[2 * i + 1]);
    maxY = std::max(maxY, xy[2 * i + 1]);
  }
  const int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(width_ - 1, static_cast<int>(std::ceil(maxX)));
  const int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)));
  constexpr int kSub = 4;  // 4 x 4 samples a pixel
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          const float px = x + (sx + 0.5f) / kSub, py = y + (sy + 0.5f) / kSub;
          bool in = false;
          // `j` trails `i` and starts at the last point, so the closing edge is included.
          for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
            // The first test passes only for edges that straddle the sample's height, which rules
            // out a zero divisor. Its strict comparison on both ends counts a corner shared by two
            // edges once. Each crossing to the right flips the state.
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
          }
          inside += in;
        }
      if (inside) Blend(x, y, c, static_cast<float>(inside) / (kSub * kSub));
    }
}

void Bitmap::FillCapsule(float ax, float ay, float bx, float by, float radius, Rgba c) {
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - radius - 1)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max(ax, bx) + radius + 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - radius - 1)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(ay, by) + radius + 1)));
  // The floor lets a segment of zero length come out as a disc around its start.
  const float dx = bx - ax, dy = by - ay, len2 = std::max(dx * dx + dy * dy, 1e-6f);
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      const float fx = px + 0.5f - ax, fy = py + 0.5f - ay;
      // Nearest point along the segment; limiting it to the ends is what makes them round.
      const float t = std::clamp((fx * dx + fy * dy) / len2, 0.0f, 1.0f);
      const float d = std::hypot(fx - t * dx, fy - t * dy);
      Blend(px, py, c, std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
    }
}

Bitmap Bitmap::Scaled(int width, int height) const {
  Bitmap out(width, height);
  // If only the source is empty, the result has the requested size and stays transparent.
  if (empty() || out.empty()) return out;
  const float sx = static_cast<float>(width_) / width, sy = static_cast<float>(height_) / height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Average the source area (at least one pixel); colours
      // weighted by alpha so that transparent pixels do not darken the edges.
      const float fx0 = x * sx, fy0 = y * sy;
      // Shrinking 10 columns to 4 gives sx = 2.5, so output column 1 averages 2.5..5: half of
      // source column 2 and all of 3 and 4.
      const float fx1 = std::max(fx0 + 1.0f, (x + 1) * sx), fy1 = std::max(fy0 + 1.0f, (y + 1) * sy);
      float r = 0, g = 0, b = 0, a = 0, n = 0;
      for (int yy = static_cast<int>(fy0); yy < static_cast<int>(std::ceil(fy1)); ++yy)
        for (int xx = static_cast<int>(fx0); xx < static_cast<int>(std::ceil(fx1)); ++xx) {
          // The one-pixel minimum can reach past the last source pixel when growing, so the edge
          // pixel is repeated.
          const Rgba& p = At(std::min(xx, width_ - 1), std::min(yy, height_ - 1));
          const float w = (std::min<float>(xx + 1, fx1) - std::max<float>(xx, fx0)) *
                          (std::min<float>(yy + 1, fy1) - std::max<float>(yy, fy0));
          if (w <= 0) continue;
          r += p.r * p.a * w;
          g += p.g * p.a * w;
          b += p.b * p.a * w;
          a += p.a * w;
          n += w;
        }
      // A fully transparent area keeps the zeroed pixel and avoids dividing by zero.
      if (a <= 0 || n <= 0) continue;
      out.At(x, y) = {static_cast<uint8_t>(std::lround(r / a)), static_cast<uint8_t>(std::lround(g / a)),
                      static_cast<uint8_t>(std::lround(b / a)), static_cast<uint8_t>(std::lround(a / n))};
    }
  return out;
}

// Converts each visible pixel to HSL and back, leaving alpha alone. Saturation is a factor, so
// greys stay grey.
void Bitmap::AdjustHsl(float hueDegrees, float saturation, float lightness) {
  for (Rgba& p : pixels_) {
    if (p.a == 0) continue;
    float r = p.r / 255.0f, g = p.g / 255.0f, b = p.b / 255.0f;
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    float h = 0, s = 0, l = (mx + mn) * 0.5f;
    const float d = mx - mn;
    if (d > 1e-5f) {
      s = l > 0.5f ? d / (2 - mx - mn) : d / (mx + mn);
      // Hue in sixths of a turn, counted from the strongest channel: pure blue gives 0 + 4, then 4
      // / 6, or 240 degrees.
      h = mx == r ? (g - b) / d + (g < b ? 6 : 0) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
      h /= 6;
    }
    // fmod keeps the sign, so the added 1 is what carries turns down to -360 degrees: 30 degrees
    // turned by -90 gives 0.083 - 0.25 + 1 = 0.833, or 300 degrees.
    h = std::fmod(h + hueDegrees / 360.0f + 1.0f, 1.0f);
    s = std::clamp(s * saturation, 0.0f, 1.0f);
    l = std::clamp(l * lightness, 0.0f, 1.0f);
    auto hue = [](float p1, float q1, float t) {
      t = std::fmod(t + 1.0f, 1.0f);
      if (t < 1.0f / 6) return p1 + (q1 - p1) * 6 * t;
      if (t < 0.5f) return q1;
      if (t < 2.0f / 3) return p1 + (q1 - p1) * (2.0f / 3 - t) * 6;
      return p1;
    };
    if (s <= 0) {
      r = g = b = l;
    } else {
      // The highest and lowest channel values; l = 0.5 with s = 1 gives 1 and 0. Each channel then
      // reads its level a third of a turn apart.
      const float q = l < 0.5f ? l * (1 + s) : l + s - l * s, pp = 2 * l - q;
      r = hue(pp, q, h + 1.0f / 3);
      g = hue(pp, q, h);
      b = hue(pp, q, h - 1.0f / 3);
    }
    p.r = static_cast<uint8_t>(std::lround(r * 255));
    p.g = static_cast<uint8_t>(std::lround(g * 255));
    p.b = static_cast<uint8_t>(std::lround(b * 255));
  }
}

}  // namespace backend
