#include "backend/sdl/RectFill.h"

#include <algorithm>
#include <cstdint>

#include "backend/sdl/Div255.h"

namespace backend {

bool BlendFillRect(SDL_Surface* dst, const SDL_Rect& clip, const SDL_FRect& rect, SDL_Color c) {
  if (!dst || SDL_MUSTLOCK(dst) || dst->format->BytesPerPixel != 4 || dst->format->Rloss || dst->format->Gloss ||
      dst->format->Bloss || (dst->format->Amask && dst->format->Aloss))
    return false;
  // As SDL turns a float rect into whole pixels: truncated, at least one pixel wide and high.
  SDL_Rect r{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
             std::max(static_cast<int>(rect.h), 1)};
  const SDL_Rect whole{0, 0, dst->w, dst->h};
  if (!SDL_IntersectRect(&r, &whole, &r) || !SDL_IntersectRect(&r, &clip, &r)) return true;
  const SDL_PixelFormat* pf = dst->format;
  const bool alpha = pf->Amask != 0;
  // The colour is premultiplied once; each pixel keeps (255 - a) / 255 of itself.
  const uint32_t a = c.a, inva = 255 - a;
  const uint32_t pr = Div255(c.r * a), pg = Div255(c.g * a), pb = Div255(c.b * a);
  const uint32_t add = (pr << pf->Rshift) | (pg << pf->Gshift) | (pb << pf->Bshift) | (alpha ? a << pf->Ashift : 0);
  // A surface without alpha keeps what SDL leaves in its unused byte: nothing.
  const uint32_t keep = pf->Rmask | pf->Gmask | pf->Bmask | (alpha ? pf->Amask : 0);
  for (int y = 0; y < r.h; ++y) {
    uint32_t* p = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (r.y + y) * dst->pitch) + r.x;
    int x = 0;
#if defined(__SSE2__)
    // floor(v * inva / 255) for every byte v is (v * m) >> 16 with m = ceil(inva * 65536 / 255):
    // one multiply instead of a multiply and a division (m fits 16 bits below a fully clear fill).
    if (inva < 255) {
      const __m128i zero = _mm_setzero_si128(), m = _mm_set1_epi16(static_cast<short>((inva * 65536u + 254) / 255));
      const __m128i addv = _mm_set1_epi32(static_cast<int>(add)), keepv = _mm_set1_epi32(static_cast<int>(keep));
      for (; x + 4 <= r.w; x += 4) {
        const __m128i px = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x)), keepv);
        const __m128i lo = _mm_mulhi_epu16(_mm_unpacklo_epi8(px, zero), m);
        const __m128i hi = _mm_mulhi_epu16(_mm_unpackhi_epi8(px, zero), m);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), _mm_add_epi32(_mm_packus_epi16(lo, hi), addv));
      }
    }
#endif
    for (; x < r.w; ++x) {
      const uint32_t v = p[x] & keep;
      uint32_t out = 0;
      for (int shift = 0; shift < 32; shift += 8) out |= Div255(((v >> shift) & 255) * inva) << shift;
      p[x] = out + add;
    }
  }
  return true;
}

}  // namespace backend
