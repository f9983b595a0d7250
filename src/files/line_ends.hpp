#pragma once
// Finding line ends in text many bytes at a time: one bit for each of 64 bytes that is one of
// the bytes looked for, so that a scan takes a line per bit rather than a test per byte.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gleaner {

// Bit i is set when p[i] is one of `Bytes` (i from 0 to 63); all 64 bytes must be readable.
template <char... Bytes>
std::uint64_t bytesAmong64(const char* p) {
#if defined(__SSE2__)
    std::uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const __m128i hit = (_mm_cmpeq_epi8(v, _mm_set1_epi8(Bytes)) | ...);
        bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hit)))
                << (16 * i);
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) bits |= static_cast<std::uint64_t>(((p[i] == Bytes) || ...)) << i;
    return bits;
#endif
}

}  // namespace gleaner
