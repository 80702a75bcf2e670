#pragma once
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace backend {

// floor(x / 255) for 0 <= x <= 255 * 255, as SDL's software blends divide.
inline uint32_t Div255(uint32_t x) { return x / 255; }

#if defined(__SSE2__)
// The same in each 16-bit lane: (x + 1 + (x >> 8)) >> 8.
inline __m128i Div255x8(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
#endif

}  // namespace backend
