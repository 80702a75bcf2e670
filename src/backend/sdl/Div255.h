#pragma once
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace backend {

// floor(x / 255) for 0 <= x <= 255 * 255, as SDL's software blends divide.
inline uint32_t Div255(uint32_t x) { return x / 255; }

#if defined(__SSE2__)
// The same in each 16-bit lane: (x * 0x8081) >> 23, exact for every 16-bit x, in two steps.
inline __m128i Div255x8(__m128i x) {
  return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}
#endif

}  // namespace backend
