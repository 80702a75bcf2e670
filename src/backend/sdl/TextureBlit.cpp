/*
 * Blends pixels straight into a surface's memory on the CPU. BlendTexture does the whole job from
 * RGBA texels, while Premultiply and BlendPremultiplied split its tinted path in two, so that the
 * first half's result can be kept and drawn again. CopyCovered is the shortcut for pixels that
 * need no blending at all. The three that draw check the formats, cut the target rectangle to
 * surface and clip, then walk the rows with an SSE2 loop for groups of four and a scalar loop for
 * the rest. Both loops must round alike, or the last columns of a row would differ from the
 * others.
 */
#include "backend/sdl/TextureBlit.h"

#include <cstdint>

#include "backend/sdl/Div255.h"

namespace backend {

namespace {
#if defined(__SSE2__)
// Two pixels in 16-bit lanes: the texture's R, G, B, A bytes in the surface's B, G, R, A order.
inline __m128i Swap(__m128i x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xC6), 0xC6); }
// Spreads each pixel's alpha, lanes 3 and 7, over its four lanes, so one multiplication weights
// all its channels.
inline __m128i Alphas(__m128i x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF); }
#endif
}  // namespace

bool BlendTexture(SDL_Surface* dst, const SDL_Rect& clip, const void* texels, int texPitch, int texW, int texH, int toX,
                  int toY, SDL_Color mod) {
  // The pixels are written without locking the surface, so one that needs a lock is refused.
  if (!dst || !texels || SDL_MUSTLOCK(dst) ||
      (dst->format->format != SDL_PIXELFORMAT_ARGB8888 && dst->format->format != SDL_PIXELFORMAT_RGB888))
    return false;
  // Cut to the surface and its clip, the texture alike.
  SDL_Rect src{0, 0, texW, texH};
  const SDL_Rect to{toX, toY, texW, texH};
  const SDL_Rect whole{0, 0, dst->w, dst->h};
  SDL_Rect cut;
  // Nothing visible still counts as handled: true tells the caller that no other way of drawing is
  // needed.
  if (!SDL_IntersectRect(&to, &whole, &cut) || !SDL_IntersectRect(&cut, &clip, &cut)) return true;
  // Skips the texels cut off at the left and top: with toX = -3 the cut starts at 0 and the first
  // texel read is column 3.
  src.x += cut.x - to.x;
  src.y += cut.y - to.y;
  const uint32_t mr = mod.r, mg = mod.g, mb = mod.b, ma = mod.a;
  const bool plain = mr == 255 && mg == 255 && mb == 255 && ma == 255;
  // Over a surface without alpha SDL's tinted blend leaves its unused byte empty; the untinted
  // one treats it as alpha all the same.
  const uint32_t keep = plain || dst->format->Amask ? 0xFFFFFFFFu : 0x00FFFFFFu;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
  // In B, G, R, A order, because the texels are multiplied by it after Swap.
  const __m128i modv = _mm_setr_epi16(short(mb), short(mg), short(mr), short(ma), short(mb), short(mg), short(mr), short(ma));
  const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
  const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u)), keepv = _mm_set1_epi32(static_cast<int>(keep));
  // Two pixels in 16-bit lanes over the surface's two. Tinted, SDL premultiplies and divides by
  // 255; untinted it takes another blitter that shifts by 8 instead.
  auto blend2 = [&](__m128i s, __m128i d) {
    s = Swap(s);
    if (plain) {
      const __m128i a = Alphas(s);
      // The weights add up to 256, so the sum is at most 255 * 256 = 65280 and fits an unsigned
      // 16-bit lane. Texel 200 over 100 at alpha 128 gives (100 * 128 + 200 * 128) >> 8 = 150.
      const __m128i colour = _mm_srli_epi16(
          _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(256), a)), _mm_mullo_epi16(s, a)), 8);
      const __m128i alpha = _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(full, a), d), 8));
      const __m128i out = _mm_or_si128(_mm_andnot_si128(alphaLane, colour), _mm_and_si128(alphaLane, alpha));
      // Clear texels leave the surface as it is, opaque ones replace it.
      const __m128i clear = _mm_cmpeq_epi16(a, _mm_setzero_si128()), opaque = _mm_cmpeq_epi16(a, full);
      // The shift by 8 loses a little at both ends, so these cases need the masks: an opaque 255
      // over 0 would come out as 255 * 255 >> 8 = 254, and a clear texel would lower a surface
      // alpha of 255 to 254.
      return _mm_or_si128(_mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s)),
                          _mm_andnot_si128(_mm_or_si128(clear, opaque), out));
    }
    s = Div255x8(_mm_mullo_epi16(s, modv));
    const __m128i a = Alphas(s);
    // Colours take their alpha; the alpha lane keeps itself.
    s = Div255x8(_mm_mullo_epi16(s, _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, full))));
    // The colour already holds its alpha, so only the surface is weighted. Red 255 at alpha 51 is
    // 51 by now; over 100 it gives 51 + 204 * 100 / 255 = 131.
    return _mm_add_epi16(s, Div255x8(_mm_mullo_epi16(_mm_sub_epi16(full, a), d)));
  };
#endif
  for (int row = 0; row < cut.h; ++row) {
    // Pitches count bytes, so the row is found on a byte pointer and the column added after the
    // cast to 32-bit pixels.
    const uint32_t* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(texels) + (src.y + row) * texPitch) + src.x;
    uint32_t* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (cut.y + row) * dst->pitch) + cut.x;
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= cut.w; i += 4) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      const __m128i as = _mm_and_si128(sp, alphaBytes);
      // Clear texels leave the surface as it is (but for the byte a tinted blend empties).
      if (keep == 0xFFFFFFFFu && _mm_movemask_epi8(_mm_cmpeq_epi32(as, zero)) == 0xFFFF) continue;
      // A tint rules this shortcut out, as it can change both the colour and the alpha of an
      // opaque texel.
      if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(as, alphaBytes)) == 0xFFFF) {
        // Opaque and untinted: the texels themselves, red and blue swapped.
        const __m128i ga = _mm_and_si128(sp, _mm_set1_epi32(static_cast<int>(0xFF00FF00u)));
        const __m128i rb = _mm_and_si128(sp, _mm_set1_epi32(0x00FF00FF));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         _mm_or_si128(ga, _mm_or_si128(_mm_slli_epi32(rb, 16), _mm_srli_epi32(rb, 16))));
        continue;
      }
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      // Interleaving with zero widens bytes to 16-bit lanes, the low two pixels here and the high
      // two next; packing below restores their order.
      const __m128i lo = blend2(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
      const __m128i hi = blend2(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_and_si128(_mm_packus_epi16(lo, hi), keepv));
    }
#endif
    // Finishes the zero to three pixels left over, or the whole row without SSE2.
    for (; i < cut.w; ++i) {
      // As a 32-bit word the texel has red in its lowest byte and blue in its third, the surface
      // the other way round; hence the crossed shifts below.
      const uint32_t t = s[i], v = d[i];
      if (plain) {
        const uint32_t a = t >> 24;
        if (a == 0) continue;
        if (a == 255) {
          d[i] = (t & 0xFF00FF00u) | ((t & 255) << 16) | ((t >> 16) & 255);
          continue;
        }
        auto mix = [&](uint32_t sc, uint32_t dc) { return (dc * (256 - a) + sc * a) >> 8; };
        d[i] = ((a + (((255 - a) * (v >> 24)) >> 8)) << 24) | (mix(t & 255, (v >> 16) & 255) << 16) |
               (mix((t >> 8) & 255, (v >> 8) & 255) << 8) | mix((t >> 16) & 255, v & 255);
        continue;
      }
      uint32_t sr = t & 255, sg = (t >> 8) & 255, sb = (t >> 16) & 255, sa = t >> 24;
      sr = Div255(sr * mr);
      sg = Div255(sg * mg);
      sb = Div255(sb * mb);
      sa = Div255(sa * ma);
      // At full alpha the multiplication would change nothing.
      if (sa < 255) {
        sr = Div255(sr * sa);
        sg = Div255(sg * sa);
        sb = Div255(sb * sa);
      }
      const uint32_t inv = 255 - sa;
      const uint32_t r = sr + Div255(inv * ((v >> 16) & 255)), g = sg + Div255(inv * ((v >> 8) & 255));
      const uint32_t b = sb + Div255(inv * (v & 255)), a = sa + Div255(inv * (v >> 24));
      // There is no early exit for clear texels in this branch: they leave the colour alone, but
      // the mask must still empty the unused byte of a surface without alpha.
      d[i] = ((a << 24) | (r << 16) | (g << 8) | b) & keep;
    }
  }
  return true;
}

bool CopyCovered(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* src, int toX, int toY) {
  // Both sides must be ARGB8888, since whole pixels are moved without touching their channels.
  if (!dst || !src || SDL_MUSTLOCK(dst) || SDL_MUSTLOCK(src) || dst->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      src->format->format != SDL_PIXELFORMAT_ARGB8888)
    return false;
  const SDL_Rect to{toX, toY, src->w, src->h};
  const SDL_Rect whole{0, 0, dst->w, dst->h};
  SDL_Rect cut;
  if (!SDL_IntersectRect(&to, &whole, &cut) || !SDL_IntersectRect(&cut, &clip, &cut)) return true;
  for (int row = 0; row < cut.h; ++row) {
    // The cut is in the target's coordinates; taking off toX and toY turns it into a place in the
    // source.
    const uint32_t* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + (cut.y - toY + row) * src->pitch) +
                        (cut.x - toX);
    uint32_t* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (cut.y + row) * dst->pitch) + cut.x;
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= cut.w; i += 4) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      // The comparison gives all ones for a clear pixel and zeros for a covered one, a ready mask
      // for choosing between surface and source.
      const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(sp, alphaBytes), _mm_setzero_si128());
      const int mask = _mm_movemask_epi8(clear);
      if (mask == 0xFFFF) continue;
      __m128i out = sp;
      // The surface is read only when the group mixes clear and covered pixels; four covered ones
      // are stored directly.
      if (mask != 0) {
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        out = _mm_or_si128(_mm_and_si128(clear, dp), _mm_andnot_si128(clear, sp));
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#endif
    // Any alpha above zero counts as covered, so a half-transparent pixel would be copied, not
    // blended.
    for (; i < cut.w; ++i)
      if (s[i] >> 24) d[i] = s[i];
  }
  return true;
}

// Must keep the same steps and rounding as the tinted branch of BlendTexture. The result depends
// only on texels and tint, not on the place or the surface, so it stays valid until one of those
// two changes. Red 255 at alpha 255 with a tint alpha of 51 becomes red 51, alpha 51.
void Premultiply(const uint32_t* texels, size_t count, SDL_Color mod, uint32_t* out) {
  for (size_t i = 0; i < count; ++i) {
    const uint32_t t = texels[i];
    uint32_t r = Div255((t & 255) * mod.r), g = Div255(((t >> 8) & 255) * mod.g), b = Div255(((t >> 16) & 255) * mod.b);
    const uint32_t a = Div255((t >> 24) * mod.a);
    if (a < 255) {
      r = Div255(r * a);
      g = Div255(g * a);
      b = Div255(b * a);
    }
    out[i] = (a << 24) | (r << 16) | (g << 8) | b;
  }
}

bool BlendPremultiplied(SDL_Surface* dst, const SDL_Rect& clip, const uint32_t* pixels, int w, int h, int toX, int toY) {
  if (!dst || !pixels || SDL_MUSTLOCK(dst) ||
      (dst->format->format != SDL_PIXELFORMAT_ARGB8888 && dst->format->format != SDL_PIXELFORMAT_RGB888))
    return false;
  // Unlike in BlendTexture no untinted case is spared here, because these pixels always follow the
  // tinted rule.
  const uint32_t keep = dst->format->Amask ? 0xFFFFFFFFu : 0x00FFFFFFu;
  const SDL_Rect to{toX, toY, w, h};
  const SDL_Rect whole{0, 0, dst->w, dst->h};
  SDL_Rect cut;
  if (!SDL_IntersectRect(&to, &whole, &cut) || !SDL_IntersectRect(&cut, &clip, &cut)) return true;
  for (int row = 0; row < cut.h; ++row) {
    // The rows are packed, so w is the stride in pixels and must be the full width, not the cut
    // one.
    const uint32_t* s = pixels + static_cast<size_t>(cut.y - toY + row) * w + (cut.x - toX);
    uint32_t* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (cut.y + row) * dst->pitch) + cut.x;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u)), keepv = _mm_set1_epi32(static_cast<int>(keep));
    auto blend2 = [&](__m128i sp, __m128i dp) {
      // Alpha follows the same formula as the colours, so its lane needs no mask.
      return _mm_add_epi16(sp, Div255x8(_mm_mullo_epi16(_mm_sub_epi16(full, Alphas(sp)), dp)));
    };
    for (; i + 4 <= cut.w; i += 4) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      const __m128i as = _mm_and_si128(sp, alphaBytes);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(as, alphaBytes)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_and_si128(sp, keepv));
        continue;
      }
      // Skipping relies on clear pixels having no colour left, as Premultiply leaves them; the
      // full sum would add any colour they still held.
      if (keep == 0xFFFFFFFFu && _mm_movemask_epi8(_mm_cmpeq_epi32(as, zero)) == 0xFFFF) continue;
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      const __m128i lo = blend2(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
      const __m128i hi = blend2(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_and_si128(_mm_packus_epi16(lo, hi), keepv));
    }
#endif
    for (; i < cut.w; ++i) {
      const uint32_t p = s[i], v = d[i], inv = 255 - (p >> 24);
      uint32_t out = 0;
      // A premultiplied channel is never above its alpha, so each sum stays within 255 and cannot
      // carry into the next byte. A plain 255 at alpha 51 over 100 would make 255 + 80 = 335 and
      // spill over.
      for (int shift = 0; shift < 32; shift += 8) out |= (((p >> shift) & 255) + Div255(inv * ((v >> shift) & 255))) << shift;
      d[i] = out & keep;
    }
  }
  return true;
}

}  // namespace backend
