#include "load/utf8_screen.hpp"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "charset/unicode_text.hpp"
#include "files/line_ends.hpp"
#include "load/bit_count.hpp"
#include "load/work_file_format.hpp"

namespace gleaner {

namespace {

// The lead bytes of the two-byte characters that need no care: U+0080-02FF (C2-CB) and
// U+0380-047F (CE-D1, Greek and Cyrillic) but for U+0387 (CE 87), which form C changes.
bool plainLead(unsigned char b) { return (b >= 0xC2 && b <= 0xCB) || (b >= 0xCE && b <= 0xD1); }

struct Masks {
    std::uint64_t high, continuing, plainLead, greekLead, after87;
};

Masks masksOf64(const char* p) {
    Masks m{};
#if defined(__SSE2__)
    // Signed bytes: 0x80-0xBF are -128 to -65, C2-CB -62 to -53, CE-D1 -50 to -47.
    for (int i = 0; i < 4; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const auto bits = [&](__m128i hit) {
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hit)))
                   << (16 * i);
        };
        const __m128i leadA = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(-63)),
                                            _mm_cmplt_epi8(v, _mm_set1_epi8(-52)));
        const __m128i leadB = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(-51)),
                                            _mm_cmplt_epi8(v, _mm_set1_epi8(-46)));
        m.high |= bits(v);
        m.continuing |= bits(_mm_cmplt_epi8(v, _mm_set1_epi8(-64)));
        m.plainLead |= bits(_mm_or_si128(leadA, leadB));
        m.greekLead |= bits(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xCE))));
        m.after87 |= bits(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0x87))));
    }
#else
    for (int i = 0; i < 64; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (b >= 0x80) m.high |= bit;
        if (b >= 0x80 && b < 0xC0) m.continuing |= bit;
        if (plainLead(b)) m.plainLead |= bit;
        if (b == 0xCE) m.greekLead |= bit;
        if (b == 0x87) m.after87 |= bit;
    }
#endif
    return m;
}

// Where the set bit with `n` set bits below it is (there are more than n).
std::size_t setBitAfter(std::uint64_t x, std::size_t n) {
    std::size_t at = 0;
    for (const std::size_t width : {32, 16, 8}) {
        const std::size_t low = bitCount(x & ((std::uint64_t{1} << width) - 1));
        if (n >= low) {
            n -= low;
            x >>= width;
            at += width;
        }
    }
    for (; n > 0; --n) x &= x - 1;
    return at + static_cast<std::size_t>(std::countr_zero(x));
}

std::uint64_t bitsBelow(std::size_t n) {
    return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

// Whether any bit of [from, to) is set.
bool anyOf(const std::vector<std::uint64_t>& bits, std::size_t from, std::size_t to) {
    if (from >= to) return false;
    std::size_t w = from / 64;
    const std::size_t last = (to - 1) / 64;
    std::uint64_t word = bits[w] & ~bitsBelow(from % 64);
    for (; w < last; word = bits[++w])
        if (word != 0) return true;
    return (word & bitsBelow((to - 1) % 64 + 1)) != 0;
}

}  // namespace

bool screenTakesAsPlain(unsigned char lead, unsigned char next) {
    return plainLead(lead) && next >= 0x80 && next < 0xC0 && !(lead == 0xCE && next == 0x87);
}

namespace {

// The character of the two- or three-byte sequence at `at` when it is whole, well formed and
// one the records take as it is; 0 otherwise.
char32_t plainSequenceAt(const unsigned char* s, std::size_t at, std::size_t size) {
    const auto continues = [&](std::size_t i) { return i < size && (s[i] & 0xC0) == 0x80; };
    char32_t c = 0;
    if (s[at] >= 0xC2 && s[at] <= 0xDF && continues(at + 1)) {
        c = static_cast<char32_t>((s[at] & 0x1F) << 6 | (s[at + 1] & 0x3F));
    } else if (s[at] >= 0xE0 && s[at] <= 0xEF && continues(at + 1) && continues(at + 2)) {
        c = static_cast<char32_t>((s[at] & 0x0F) << 12 | (s[at + 1] & 0x3F) << 6 |
                                  (s[at + 2] & 0x3F));
        if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    }
    // A byte-order mark is left out of the text: its line is made anew.
    return c != 0 && c != 0xFEFF && isStableInFormC(c) ? c : 0;
}

// Takes back the care of the whole characters that the vector test cannot judge (other
// two-byte letters, three-byte characters such as punctuation and East Asian ones) where they
// need none, and marks the wide ones.
void judgeByCharacter(const char* data, std::size_t size, ScreenedUtf8& out) {
    std::vector<std::uint64_t>& care = out.care;
    const auto* const s = reinterpret_cast<const unsigned char*>(data);
    for (std::size_t w = 0; w < care.size(); ++w) {
        std::uint64_t left = care[w];  // the bits of this word not yet looked at
        while (left != 0) {
            const std::size_t at = 64 * w + static_cast<std::size_t>(std::countr_zero(left));
            left &= left - 1;
            if (at >= size) break;
            const char32_t c = plainSequenceAt(s, at, size);
            if (c == 0) continue;
            if (isWide(c)) out.wide[at / 64] |= std::uint64_t{1} << (at % 64);
            for (std::size_t i = at; i < at + (c < 0x800 ? 2 : 3); ++i)
                care[i / 64] &= ~(std::uint64_t{1} << (i % 64));
            left &= care[w];
        }
    }
}

}  // namespace

void screenUtf8(char* data, std::size_t size, ScreenedUtf8& out) {
    std::memset(data + size, 0, ScreenedUtf8::kPadding);
    const std::size_t words = size / 64 + 1;
    out.lineEnds.resize(words);
    out.continuing.resize(words);
    out.care.resize(words);
    out.wide.assign(words, 0);
    std::uint64_t leadCarry = 0, greekCarry = 0;
    for (std::size_t w = 0; w < words; ++w) {
        const char* const p = data + 64 * w;
        const Masks m = masksOf64(p);
        const std::uint64_t leads = m.plainLead;
        // Each plain lead is followed by a continuing byte and each continuing byte follows
        // one; every other byte above 127 needs care.
        const std::uint64_t expected = leads << 1 | leadCarry;
        // A lead without its continuing byte is marked itself (a bit of the word before for
        // one in its last byte), so that no judging of the byte after it clears the mark.
        const std::uint64_t missing = expected & ~m.continuing;
        const std::uint64_t stray = m.continuing & ~expected;
        if ((missing & 1) != 0 && w > 0) out.care[w - 1] |= std::uint64_t{1} << 63;
        const std::uint64_t otherHigh = m.high & ~m.continuing & ~leads;
        const std::uint64_t changed = (m.greekLead << 1 | greekCarry) & m.after87;
        leadCarry = leads >> 63;
        greekCarry = m.greekLead >> 63;
        out.care[w] = missing >> 1 | stray | otherHigh | changed;
        out.continuing[w] = m.continuing;
        out.lineEnds[w] = bytesAmong64<'\r', '\n', 26>(p) & bitsBelow(size - 64 * w);
    }
    judgeByCharacter(data, size, out);
}

bool ScreenedUtf8::anyCare(std::size_t from, std::size_t to) const { return anyOf(care, from, to); }

std::size_t ScreenedUtf8::recordEnd(std::size_t from, std::size_t to) const {
    // A character takes at least one byte, a wide one three.
    if (to - from <= kWorkRecordLength) return to;
    if (!anyOf(wide, from, to)) {
        // A cell a character: the record ends where its 79th character starts.
        std::size_t w = from / 64;
        std::size_t characters = kWorkRecordLength;
        std::uint64_t starts = ~continuing[w] & ~bitsBelow(from % 64);
        for (;;) {
            const std::size_t here = bitCount(starts);
            if (here > characters) {
                const std::size_t at = 64 * w + setBitAfter(starts, characters);
                return at < to ? at : to;
            }
            characters -= here;
            if (64 * ++w >= to) return to;
            starts = ~continuing[w];
        }
    }
    // Cell by cell: a wide character that starts in the last cell ends the record there.
    std::size_t cells = 0;
    for (std::size_t at = from; at < to; ++at) {
        if ((continuing[at / 64] >> (at % 64) & 1) != 0) continue;
        if (cells >= kWorkRecordLength) return at;
        cells += (wide[at / 64] >> (at % 64) & 1) != 0 ? 2 : 1;
    }
    return to;
}

}  // namespace gleaner
