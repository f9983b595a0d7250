#include "load/utf8_decoder.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "charset/utf8.hpp"

namespace gleaner {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The length of the UTF-8 sequence that starts with this byte; 0 for a byte no sequence
// starts with.
int sequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The code point of a whole sequence of `length` bytes, or -1 when it is malformed (a byte
// that does not continue it, an overlong form, a surrogate, beyond U+10FFFF).
long decodeSequence(const unsigned char* s, int length) {
    long c = s[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80) return -1;
        c = (c << 6) | (s[i] & 0x3F);
    }
    static constexpr long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
    return c;
}

// Whether the last bytes of a piece may start a sequence that the next piece completes.
bool couldContinue(const unsigned char* s, std::size_t available) {
    const int length = sequenceLength(s[0]);
    if (length == 0 || static_cast<std::size_t>(length) <= available) return false;
    for (std::size_t i = 1; i < available; ++i)
        if ((s[i] & 0xC0) != 0x80) return false;
    return true;
}

#if defined(__SSE2__)
// Copies 16 bytes; returns a bit for each of them above 127.
std::uint64_t copyHighBits16(const unsigned char* from, char* to) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bytes);
    return static_cast<std::uint32_t>(_mm_movemask_epi8(bytes));
}
#endif

}  // namespace

void Utf8Decoder::malformed(char*& out) {
    if (strict_) throw NotUtf8();
    putReplaced(out);
}

bool Utf8Decoder::decodeOne(const unsigned char*& p, const unsigned char* end, bool last,
                            char*& to) {
    const auto available = static_cast<std::size_t>(end - p);
    const int length = sequenceLength(*p);
    if (length > 0 && static_cast<std::size_t>(length) > available && !last &&
        couldContinue(p, available)) {
        pending_.assign(reinterpret_cast<const char*>(p), available);
        p = end;
        return false;
    }
    const long c = length > 0 && static_cast<std::size_t>(length) <= available
                       ? decodeSequence(p, length)
                       : -1;
    if (c < 0) {
        malformed(to);
        ++p;
    } else {
        put(static_cast<char32_t>(c), to);
        p += length;
    }
    return true;
}

std::string_view Utf8Decoder::afterPending(std::string_view bytes, std::string& joined) {
    if (pending_.empty()) return bytes;
    joined = std::exchange(pending_, {});
    joined.append(bytes);
    return joined;
}

std::size_t Utf8Decoder::decode(std::string_view bytes, bool last, char* const out) {
    // At most one byte comes out for each byte that goes in, the few held back included.
    std::string joined;
    bytes = afterPending(bytes, joined);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    char* to = out;
    const std::array<QuickForm, 0x800>& quick = formsBelow0800();
    std::uint64_t replaced = 0;
    // Sixty-four bytes at a time (eight where vectors are not to be had, or near the end): a
    // run of ASCII, most of a text, is copied whole; in any other the bytes up to the first one
    // above 127 are (copies may run ahead: the output is never longer than the input), and a
    // two-byte letter (the accents of most texts) is taken the short way. A window this wide
    // nearly always holds a letter when a text has a few a line, so the test for a window of
    // ASCII alone is seldom guessed wrong.
    while (end - p >= 8) {
        int ascii = 0;
#if defined(__SSE2__)
        if (end - p >= 64) {
            const std::uint64_t high =
                copyHighBits16(p, to) | copyHighBits16(p + 16, to + 16) << 16 |
                copyHighBits16(p + 32, to + 32) << 32 | copyHighBits16(p + 48, to + 48) << 48;
            if (high == 0) {
                p += 64;
                to += 64;
                continue;
            }
            ascii = std::countr_zero(high);
        } else
#endif
        {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            std::memcpy(to, &word, sizeof word);
            const std::uint64_t high = word & kHighBits;
            if (high == 0) {
                p += 8;
                to += 8;
                continue;
            }
            ascii = (std::endian::native == std::endian::little ? std::countr_zero(high)
                                                                : std::countl_zero(high)) /
                    8;
        }
        p += ascii;
        to += ascii;
        if (end - p >= 2 && p[0] >= 0xC2 && p[0] <= 0xDF && (p[1] & 0xC0) == 0x80) {
            const QuickForm form =
                quick[static_cast<std::size_t>((p[0] & 0x1F) << 6 | (p[1] & 0x3F))];
            *to = static_cast<char>(form.byte);
            to += form.stored;
            replaced += form.replaced;
            p += 2;
        } else if (!decodeOne(p, end, last, to)) {
            break;
        }
    }
    while (p < end) {
        if (*p < 0x80) {
            *to++ = static_cast<char>(*p++);
        } else if (!decodeOne(p, end, last, to)) {
            break;
        }
    }
    countReplaced(replaced);
    return static_cast<std::size_t>(to - out);
}

void Utf8Decoder::decodeCodePoints(std::string_view bytes, bool last, std::u32string& out) {
    std::string joined;
    bytes = afterPending(bytes, joined);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    // Room for one code point a byte: the runs of ASCII are widened sixteen bytes at a time.
    std::size_t used = out.size();
    out.resize(used + bytes.size());
    char32_t* const to = out.data();
    while (p < end) {
#if defined(__SSE2__)
        if (end - p >= 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            if (_mm_movemask_epi8(chunk) == 0) {
                const __m128i zero = _mm_setzero_si128();
                const __m128i low = _mm_unpacklo_epi8(chunk, zero),
                              high = _mm_unpackhi_epi8(chunk, zero);
                auto* const at = reinterpret_cast<__m128i*>(to + used);
                _mm_storeu_si128(at, _mm_unpacklo_epi16(low, zero));
                _mm_storeu_si128(at + 1, _mm_unpackhi_epi16(low, zero));
                _mm_storeu_si128(at + 2, _mm_unpacklo_epi16(high, zero));
                _mm_storeu_si128(at + 3, _mm_unpackhi_epi16(high, zero));
                used += 16;
                p += 16;
                continue;
            }
        }
#endif
        if (*p < 0x80) {
            to[used++] = static_cast<char32_t>(*p++);
            continue;
        }
        // A two-byte letter (Latin, Greek, Cyrillic, Hebrew, Arabic), the short way.
        if (end - p >= 2 && p[0] >= 0xC2 && p[0] <= 0xDF && (p[1] & 0xC0) == 0x80) {
            to[used++] = static_cast<char32_t>((p[0] & 0x1F) << 6 | (p[1] & 0x3F));
            p += 2;
            continue;
        }
        const auto available = static_cast<std::size_t>(end - p);
        const int length = sequenceLength(*p);
        if (length > 0 && static_cast<std::size_t>(length) > available && !last &&
            couldContinue(p, available)) {
            pending_.assign(reinterpret_cast<const char*>(p), available);
            break;
        }
        const long c = length > 0 && static_cast<std::size_t>(length) <= available
                           ? decodeSequence(p, length)
                           : -1;
        if (c < 0) {
            if (strict_) throw NotUtf8();
            to[used++] = kReplacementCharacter;
            ++p;
            continue;
        }
        if (c != 0xFEFF) to[used++] = static_cast<char32_t>(c);
        p += length;
    }
    out.resize(used);
}

}  // namespace gleaner
