#include "backend/sdl/TriangleFill.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace backend {

namespace {
struct Point {
  int x, y;  // in half pixels, as the software renderer keeps them
};

int64_t Cross(const Point& a, const Point& b, int cx, int cy) {
  return static_cast<int64_t>(b.x - a.x) * (cy - a.y) - static_cast<int64_t>(b.y - a.y) * (cx - a.x);
}

bool TopLeft(const Point& a, const Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
  const int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

// The x range [lo, hi] of a row where w + x * step + bias >= 0, within [lo, hi] as given.
void Narrow(int64_t w, int step, int bias, int64_t& lo, int64_t& hi) {
  const int64_t v = w + bias;
  if (step == 0) {
    if (v < 0) hi = lo - 1;
  } else if (step > 0) {
    lo = std::max(lo, -FloorDiv(v, step));  // ceil(-v / step)
  } else {
    hi = std::min(hi, FloorDiv(v, -step));
  }
}

// floor(numerator / area) along a row, stepped exactly without dividing at each pixel.
struct Channel {
  int64_t q, r, dq, dr, area;
  Channel(int64_t n, int64_t dn, int64_t a) : q(n / a), r(n % a), dq(FloorDiv(dn, a)), dr(dn - FloorDiv(dn, a) * a), area(a) {}
  void Step() {
    q += dq;
    r += dr;
    if (r >= area) {
      r -= area;
      ++q;
    }
  }
};

struct Format {
  int rs, gs, bs, as;
  uint32_t amask;
  // Blue, green, red and alpha from the lowest byte up (ARGB8888, RGB888).
  bool Standard() const { return bs == 0 && gs == 8 && rs == 16 && as == 24; }
  uint32_t Map(int r, int g, int b, int a) const {
    return (static_cast<uint32_t>(r & 255) << rs) | (static_cast<uint32_t>(g & 255) << gs) |
           (static_cast<uint32_t>(b & 255) << bs) | ((static_cast<uint32_t>(a & 255) << as) & amask);
  }
};

void Fill(SDL_Surface* dst, const SDL_Rect& clip, const Format& f, Point d0, Point d1, Point d2, SDL_Color c0, SDL_Color c1,
          SDL_Color c2) {
  int64_t area = Cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  const bool uniform = Same(c0, c1) && Same(c1, c2);
  const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
  const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
  SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
  const SDL_Rect whole{0, 0, dst->w, dst->h};
  SDL_IntersectRect(&box, &whole, &box);
  SDL_IntersectRect(&box, &clip, &box);
  if (box.w <= 0 || box.h <= 0) return;
  const bool clockwise = area > 0;
  if (area < 0) area = -area;
  int d2d1y = (d1.y - d2.y) * 2, d0d2y = (d2.y - d0.y) * 2, d1d0y = (d0.y - d1.y) * 2;
  int d1d2x = (d2.x - d1.x) * 2, d2d0x = (d0.x - d2.x) * 2, d0d1x = (d1.x - d0.x) * 2;
  const int px = box.x * 2 + 1, py = box.y * 2 + 1;
  int64_t w0row = Cross(d1, d2, px, py), w1row = Cross(d2, d0, px, py), w2row = Cross(d0, d1, px, py);
  if (!clockwise) {
    d2d1y = -d2d1y, d0d2y = -d0d2y, d1d0y = -d1d0y;
    d1d2x = -d1d2x, d2d0x = -d2d0x, d0d1x = -d0d1x;
    w0row = -w0row, w1row = -w1row, w2row = -w2row;
  }
  const int b0 = TopLeft(d1, d2, clockwise) ? 0 : -1, b1 = TopLeft(d2, d0, clockwise) ? 0 : -1, b2 = TopLeft(d0, d1, clockwise) ? 0 : -1;
  uint8_t* row = static_cast<uint8_t*>(dst->pixels) + box.y * dst->pitch + box.x * 4;
  const uint32_t flat = f.Map(c0.r, c0.g, c0.b, c0.a);
  const int64_t dr = static_cast<int64_t>(d2d1y) * c0.r + static_cast<int64_t>(d0d2y) * c1.r + static_cast<int64_t>(d1d0y) * c2.r;
  const int64_t dg = static_cast<int64_t>(d2d1y) * c0.g + static_cast<int64_t>(d0d2y) * c1.g + static_cast<int64_t>(d1d0y) * c2.g;
  const int64_t db = static_cast<int64_t>(d2d1y) * c0.b + static_cast<int64_t>(d0d2y) * c1.b + static_cast<int64_t>(d1d0y) * c2.b;
  const int64_t da = static_cast<int64_t>(d2d1y) * c0.a + static_cast<int64_t>(d0d2y) * c1.a + static_cast<int64_t>(d1d0y) * c2.a;
  // Colours that change only from row to row (a vertical gradient) make one value per row.
  const bool rowsOnly = dr == 0 && dg == 0 && db == 0 && da == 0;
  // Remainders below the area and steps small enough for 32-bit lanes.
  auto small = [&](int64_t dn) { return dn > -(int64_t{1} << 30) && dn < (int64_t{1} << 30); };
  const bool fits = f.Standard() && area < (int64_t{1} << 30) && small(dr) && small(dg) && small(db) && small(da);
  const uint32_t keep = 0x00FFFFFFu | f.amask;
  for (int y = 0; y < box.h; ++y, row += dst->pitch) {
    int64_t lo = 0, hi = box.w - 1;
    Narrow(w0row, d2d1y, b0, lo, hi);
    Narrow(w1row, d0d2y, b1, lo, hi);
    Narrow(w2row, d1d0y, b2, lo, hi);
    uint32_t* out = reinterpret_cast<uint32_t*>(row);
    if (lo > hi) {
      // The row misses the triangle.
    } else if (uniform) {
      std::fill(out + lo, out + hi + 1, flat);
    } else if (rowsOnly) {
      const int64_t w0 = w0row + lo * d2d1y, w1 = w1row + lo * d0d2y, w2 = w2row + lo * d1d0y;
      const uint32_t value = f.Map(static_cast<int>((w0 * c0.r + w1 * c1.r + w2 * c2.r) / area), static_cast<int>((w0 * c0.g + w1 * c1.g + w2 * c2.g) / area),
                                   static_cast<int>((w0 * c0.b + w1 * c1.b + w2 * c2.b) / area), static_cast<int>((w0 * c0.a + w1 * c1.a + w2 * c2.a) / area));
      std::fill(out + lo, out + hi + 1, value);
    } else {
      // Inside the triangle every weight is at least 0, so the numerators are too.
      const int64_t w0 = w0row + lo * d2d1y, w1 = w1row + lo * d0d2y, w2 = w2row + lo * d1d0y;
      Channel r(w0 * c0.r + w1 * c1.r + w2 * c2.r, dr, area), g(w0 * c0.g + w1 * c1.g + w2 * c2.g, dg, area);
      Channel b(w0 * c0.b + w1 * c1.b + w2 * c2.b, db, area), a(w0 * c0.a + w1 * c1.a + w2 * c2.a, da, area);
#if defined(__SSE2__)
      if (fits) {
        // The same exact steps, the four channels side by side in 32-bit lanes.
        __m128i q = _mm_setr_epi32(int(b.q), int(g.q), int(r.q), int(a.q));
        __m128i rem = _mm_setr_epi32(int(b.r), int(g.r), int(r.r), int(a.r));
        const __m128i dq = _mm_setr_epi32(int(b.dq), int(g.dq), int(r.dq), int(a.dq));
        const __m128i drem = _mm_setr_epi32(int(b.dr), int(g.dr), int(r.dr), int(a.dr));
        const __m128i areav = _mm_set1_epi32(static_cast<int>(area)), below = _mm_set1_epi32(static_cast<int>(area - 1));
        for (int64_t x = lo;; ++x) {
          const __m128i bytes = _mm_and_si128(q, _mm_set1_epi32(255));
          const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(bytes, bytes), _mm_setzero_si128());
          out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(packed)) & keep;
          if (x == hi) break;
          q = _mm_add_epi32(q, dq);
          rem = _mm_add_epi32(rem, drem);
          const __m128i over = _mm_cmpgt_epi32(rem, below);
          rem = _mm_sub_epi32(rem, _mm_and_si128(over, areav));
          q = _mm_sub_epi32(q, over);
        }
        w0row += d1d2x;
        w1row += d2d0x;
        w2row += d0d1x;
        continue;
      }
#endif
      for (int64_t x = lo;; ++x) {
        out[x] = f.Map(static_cast<int>(r.q), static_cast<int>(g.q), static_cast<int>(b.q), static_cast<int>(a.q));
        if (x == hi) break;
        r.Step();
        g.Step();
        b.Step();
        a.Step();
      }
    }
    w0row += d1d2x;
    w1row += d2d0x;
    w2row += d0d1x;
  }
}

Point ToFixed(const SDL_FPoint& p) { return {static_cast<int>(p.x) * 2, static_cast<int>(p.y) * 2}; }
}  // namespace

bool FillTriangles(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Vertex* v, int count) {
  if (!dst || SDL_MUSTLOCK(dst) || dst->format->BytesPerPixel != 4 || dst->format->Rloss || dst->format->Gloss ||
      dst->format->Bloss || (dst->format->Amask && dst->format->Aloss))
    return false;
  const SDL_PixelFormat* pf = dst->format;
  const Format f{pf->Rshift, pf->Gshift, pf->Bshift, pf->Ashift, pf->Amask};
  for (int i = 0; i + 2 < count; i += 3)
    Fill(dst, clip, f, ToFixed(v[i].position), ToFixed(v[i + 1].position), ToFixed(v[i + 2].position), v[i].color,
         v[i + 1].color, v[i + 2].color);
  return true;
}

}  // namespace backend
