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

// Twice the signed area of a, b and the point: positive when they run clockwise on screen, as y
// points down. For (0,0), (2,0), (0,2) it is 4.
int64_t Cross(const Point& a, const Point& b, int cx, int cy) {
  return static_cast<int64_t>(b.x - a.x) * (cy - a.y) - static_cast<int64_t>(b.y - a.y) * (cx - a.x);
}

// Decides which triangle owns a pixel centre lying exactly on a shared edge, so that it is filled
// once. In clockwise order a top edge runs right and a left edge runs up.
bool TopLeft(const Point& a, const Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// floor(n / d) and its remainder for d > 0, through a double rather than a 64-bit integer
// division, many times slower (a triangle divides a dozen times). Below 2^52 the double's
// quotient, truncated, is at most one off: one step each way mends it, without branching.
inline void DivFloor(int64_t n, int64_t d, int64_t& q, int64_t& r) {
  constexpr int64_t kExact = int64_t{1} << 52;
  if (n > -kExact && n < kExact && d < kExact) {
    q = static_cast<int64_t>(static_cast<double>(n) / static_cast<double>(d));
    r = n - q * d;
    const int64_t under = r >> 63;  // all ones when r < 0
    q += under;
    r += d & under;
    const int64_t over = ~((r - d) >> 63);  // all ones when r >= d
    q -= over;
    r -= d & over;
    return;
  }
  q = n / d;
  r = n % d;
  if (r < 0) {
    --q;
    r += d;
  }
}

// Where an edge lets a row start or end: floor((w + bias) / |step|) with w its weight at the
// row's x = 0, stepped down the rows exactly instead of divided anew at each row.
struct Edge {
  int64_t v, q = 0, r = 0, dq = 0, dr = 0, s = 0;
  int step, rowStep;
  Edge(int64_t w, int bias, int stepX, int stepY) : v(w + bias), step(stepX), rowStep(stepY) {
    if (step == 0) return;
    s = std::abs(int64_t{step});
    DivFloor(v, s, q, r);
    DivFloor(rowStep, s, dq, dr);
  }
  // The x range [lo, hi] of the row where w + x * step + bias >= 0, within [lo, hi] as given.
  void Narrow(int64_t& lo, int64_t& hi) const {
    if (step == 0) {
      if (v < 0) hi = lo - 1;
    } else if (step > 0) {
      lo = std::max(lo, -q);  // ceil(-v / step)
    } else {
      hi = std::min(hi, q);
    }
  }
  void Down() {
    v += rowStep;
    q += dq;
    r += dr;
    // Without a branch: the carry is as likely as not from row to row.
    const int64_t over = ~((r - s) >> 63);  // all ones when r >= s
    q -= over;
    r -= s & over;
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

// floor(numerator / area) of the four channels (blue, green, red, alpha), stepped exactly one
// pixel along a row (either way) and one row down, without dividing at each pixel or row.
struct Shades {
  int64_t area, q[4], r[4], dq[4], dr[4], yq[4], yr[4];
  Shades(const int64_t dn[4], const int64_t dnY[4], int64_t a) : area(a), q{}, r{} {
    for (int k = 0; k < 4; ++k) {
      DivFloor(dn[k], a, dq[k], dr[k]);
      DivFloor(dnY[k], a, yq[k], yr[k]);
    }
  }
  void Set(const int64_t n[4]) {
    for (int k = 0; k < 4; ++k) DivFloor(n[k], area, q[k], r[k]);
  }
  void Add(const int64_t* sq, const int64_t* sr) {
    for (int k = 0; k < 4; ++k) {
      q[k] += sq[k];
      r[k] += sr[k];
      const int64_t over = ~((r[k] - area) >> 63);  // all ones when r >= area
      q[k] -= over;
      r[k] -= area & over;
    }
  }
  void Step() { Add(dq, dr); }
  void Down() { Add(yq, yr); }
  void Back() {
    for (int k = 0; k < 4; ++k) {
      q[k] -= dq[k];
      r[k] -= dr[k];
      const int64_t under = r[k] >> 63;  // all ones when r < 0
      q[k] += under;
      r[k] += area & under;
    }
  }
  uint32_t Pixel(const Format& f) const {
    return f.Map(static_cast<int>(q[2]), static_cast<int>(q[1]), static_cast<int>(q[0]), static_cast<int>(q[3]));
  }
  // A row from lo to hi (inclusive) stepped from here; this stays where it was.
  void Row(uint32_t* out, int64_t lo, int64_t hi, const Format& f, uint32_t) const {
    Shades s = *this;
    for (int64_t x = lo;; ++x) {
      out[x] = s.Pixel(f);
      if (x == hi) break;
      s.Step();
    }
  }
};

#if defined(__SSE2__)
// The same exact steps, the four channels side by side in 32-bit lanes.
struct ShadeLanes {
  __m128i q, r, dq, dr, yq, yr, area, below;
  int64_t divisor;
  explicit ShadeLanes(const Shades& s) : divisor(s.area) {
    auto lanes = [](const int64_t* v) { return _mm_setr_epi32(int(v[0]), int(v[1]), int(v[2]), int(v[3])); };
    q = lanes(s.q);
    r = lanes(s.r);
    dq = lanes(s.dq);
    dr = lanes(s.dr);
    yq = lanes(s.yq);
    yr = lanes(s.yr);
    area = _mm_set1_epi32(static_cast<int>(s.area));
    below = _mm_set1_epi32(static_cast<int>(s.area - 1));
  }
  void Set(const int64_t n[4]) {
    int64_t sq[4], sr[4];
    for (int k = 0; k < 4; ++k) DivFloor(n[k], divisor, sq[k], sr[k]);
    q = _mm_setr_epi32(int(sq[0]), int(sq[1]), int(sq[2]), int(sq[3]));
    r = _mm_setr_epi32(int(sr[0]), int(sr[1]), int(sr[2]), int(sr[3]));
  }
  static void Add(__m128i& q, __m128i& r, __m128i sq, __m128i sr, __m128i area, __m128i below) {
    q = _mm_add_epi32(q, sq);
    r = _mm_add_epi32(r, sr);
    const __m128i over = _mm_cmpgt_epi32(r, below);
    r = _mm_sub_epi32(r, _mm_and_si128(over, area));
    q = _mm_sub_epi32(q, over);
  }
  void Step() { Add(q, r, dq, dr, area, below); }
  void Down() { Add(q, r, yq, yr, area, below); }
  void Back() {
    q = _mm_sub_epi32(q, dq);
    r = _mm_sub_epi32(r, dr);
    const __m128i under = _mm_cmplt_epi32(r, _mm_setzero_si128());
    r = _mm_add_epi32(r, _mm_and_si128(under, area));
    q = _mm_add_epi32(q, under);
  }
  static uint32_t Pixel(__m128i q) {
    const __m128i bytes = _mm_and_si128(q, _mm_set1_epi32(255));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(bytes, bytes), _mm_setzero_si128())));
  }
  uint32_t Pixel(const Format&) const { return Pixel(q); }
  void Row(uint32_t* out, int64_t lo, int64_t hi, const Format&, uint32_t keep) const {
    __m128i sq = q, sr = r;
    for (int64_t x = lo;; ++x) {
      out[x] = Pixel(sq) & keep;
      if (x == hi) break;
      Add(sq, sr, dq, dr, area, below);
    }
  }
};
#endif

// The triangle's rows. Each row's shades start from the last row's start, one row down and a
// few pixels along (divided anew only when the start jumps far).
template <class Shade>
void Rows(uint8_t* row, int pitch, int h, int w, Edge (&e)[3], int64_t (&wrow)[3], const int (&stepX)[3],
          const int (&stepY)[3], const SDL_Color (&c)[3], Shade* shade, bool rowsOnly, uint32_t flat, const Format& f,
          uint32_t keep) {
  constexpr int64_t kWalk = 6;
  bool anchored = false;
  int64_t at = 0;
  for (int y = 0; y < h; ++y, row += pitch) {
    int64_t lo = 0, hi = w - 1;
    for (const Edge& edge : e) edge.Narrow(lo, hi);
    uint32_t* out = reinterpret_cast<uint32_t*>(row);
    if (lo > hi) {
      // The row misses the triangle.
    } else if (!shade) {
      std::fill(out + lo, out + hi + 1, flat);
    } else {
      if (anchored && lo - at <= kWalk && at - lo <= kWalk) {
        for (; at < lo; ++at) shade->Step();
        for (; at > lo; --at) shade->Back();
      } else {
        // Inside the triangle every weight is at least 0, so the numerators are too.
        const int64_t w0 = wrow[0] + lo * stepX[0], w1 = wrow[1] + lo * stepX[1], w2 = wrow[2] + lo * stepX[2];
        const int64_t n[4] = {w0 * c[0].b + w1 * c[1].b + w2 * c[2].b, w0 * c[0].g + w1 * c[1].g + w2 * c[2].g,
                              w0 * c[0].r + w1 * c[1].r + w2 * c[2].r, w0 * c[0].a + w1 * c[1].a + w2 * c[2].a};
        shade->Set(n);
        anchored = true;
        at = lo;
      }
      if (rowsOnly) std::fill(out + lo, out + hi + 1, shade->Pixel(f) & keep);
      else shade->Row(out, lo, hi, f, keep);
    }
    for (Edge& edge : e) edge.Down();
    for (int k = 0; k < 3; ++k) wrow[k] += stepY[k];
    if (anchored) shade->Down();
  }
}

void Fill(SDL_Surface* dst, const SDL_Rect& clip, const Format& f, Point d0, Point d1, Point d2, SDL_Color c0, SDL_Color c1,
          SDL_Color c2) {
  int64_t area = Cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  const bool uniform = Same(c0, c1) && Same(c1, c2);
  const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
  const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
  // The bounding box within the surface and the clip (as SDL_IntersectRect twice, inline).
  const int bx = minX >> 1, by = minY >> 1, bw = (maxX - minX) >> 1, bh = (maxY - minY) >> 1;
  if (bw <= 0 || bh <= 0) return;
  const int x0 = std::max({bx, 0, clip.x}), y0 = std::max({by, 0, clip.y});
  const int x1 = std::min({bx + bw, dst->w, clip.x + clip.w}), y1 = std::min({by + bh, dst->h, clip.y + clip.h});
  const SDL_Rect box{x0, y0, x1 - x0, y1 - y0};
  if (box.w <= 0 || box.h <= 0) return;
  const bool clockwise = area > 0;
  if (area < 0) area = -area;
  // Per edge: the weight's step along x and down a row, and its value at the box's corner.
  int stepX[3] = {(d1.y - d2.y) * 2, (d2.y - d0.y) * 2, (d0.y - d1.y) * 2};
  int stepY[3] = {(d2.x - d1.x) * 2, (d0.x - d2.x) * 2, (d1.x - d0.x) * 2};
  const int px = box.x * 2 + 1, py = box.y * 2 + 1;
  int64_t wrow[3] = {Cross(d1, d2, px, py), Cross(d2, d0, px, py), Cross(d0, d1, px, py)};
  if (!clockwise)
    for (int k = 0; k < 3; ++k) {
      stepX[k] = -stepX[k];
      stepY[k] = -stepY[k];
      wrow[k] = -wrow[k];
    }
  const int b0 = TopLeft(d1, d2, clockwise) ? 0 : -1, b1 = TopLeft(d2, d0, clockwise) ? 0 : -1, b2 = TopLeft(d0, d1, clockwise) ? 0 : -1;
  Edge e[3] = {Edge(wrow[0], b0, stepX[0], stepY[0]), Edge(wrow[1], b1, stepX[1], stepY[1]), Edge(wrow[2], b2, stepX[2], stepY[2])};
  uint8_t* row = static_cast<uint8_t*>(dst->pixels) + box.y * dst->pitch + box.x * 4;
  const uint32_t flat = f.Map(c0.r, c0.g, c0.b, c0.a);
  const uint32_t keep = 0x00FFFFFFu | f.amask;
  const SDL_Color c[3] = {c0, c1, c2};
  if (uniform) {
    Rows<Shades>(row, dst->pitch, box.h, box.w, e, wrow, stepX, stepY, c, nullptr, false, flat, f, keep);
    return;
  }
  // The numerators' steps along x and down a row, per channel.
  int64_t dn[4], dnY[4];
  auto steps = [&](const int (&s)[3], int64_t (&out)[4]) {
    auto one = [&](auto channel) {
      return int64_t{s[0]} * channel(c0) + int64_t{s[1]} * channel(c1) + int64_t{s[2]} * channel(c2);
    };
    out[0] = one([](SDL_Color k) { return k.b; });
    out[1] = one([](SDL_Color k) { return k.g; });
    out[2] = one([](SDL_Color k) { return k.r; });
    out[3] = one([](SDL_Color k) { return k.a; });
  };
  steps(stepX, dn);
  steps(stepY, dnY);
  // Colours that change only from row to row (a vertical gradient) make one value per row.
  const bool rowsOnly = dn[0] == 0 && dn[1] == 0 && dn[2] == 0 && dn[3] == 0;
  Shades shade(dn, dnY, area);
#if defined(__SSE2__)
  // Remainders below the area and steps small enough for 32-bit lanes.
  auto small = [](int64_t v) { return v > -(int64_t{1} << 30) && v < (int64_t{1} << 30); };
  bool fits = f.Standard() && area < (int64_t{1} << 30);
  for (int k = 0; k < 4; ++k) fits = fits && small(dn[k]) && small(dnY[k]);
  if (fits) {
    ShadeLanes lanes(shade);
    Rows(row, dst->pitch, box.h, box.w, e, wrow, stepX, stepY, c, &lanes, rowsOnly, flat, f, keep);
    return;
  }
#endif
  Rows(row, dst->pitch, box.h, box.w, e, wrow, stepX, stepY, c, &shade, rowsOnly, flat, f, keep);
}

// The casts drop fractions, so vertices land on whole pixels: 10.7 becomes 20.
Point ToFixed(const SDL_FPoint& p) { return {static_cast<int>(p.x) * 2, static_cast<int>(p.y) * 2}; }
}  // namespace

bool FillTriangles(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Vertex* v, int count) {
  // A nonzero loss means a channel has fewer than 8 bits, which Map cannot pack. Alpha loss
  // matters only if the surface has alpha.
  if (!dst || SDL_MUSTLOCK(dst) || dst->format->BytesPerPixel != 4 || dst->format->Rloss || dst->format->Gloss ||
      dst->format->Bloss || (dst->format->Amask && dst->format->Aloss))
    return false;
  const SDL_PixelFormat* pf = dst->format;
  const Format f{pf->Rshift, pf->Gshift, pf->Bshift, pf->Ashift, pf->Amask};
  // Vertices left over after the last full triple are ignored.
  for (int i = 0; i + 2 < count; i += 3)
    Fill(dst, clip, f, ToFixed(v[i].position), ToFixed(v[i + 1].position), ToFixed(v[i + 2].position), v[i].color,
         v[i + 1].color, v[i + 2].color);
  return true;
}

}  // namespace backend
