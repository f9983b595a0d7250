#include "charset/unicode_text.hpp"

#include <utf8proc.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "charset/utf8.hpp"

namespace gleaner {

namespace {

bool allAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

CharacterKind kindFromTables(char32_t c) {
    if (c < 0x20 || c == 0x7F) return CharacterKind::Control;
    if (c > 0x10FFFF) return CharacterKind::Invisible;
    const auto codePoint = static_cast<utf8proc_int32_t>(c);
    switch (utf8proc_category(codePoint)) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CN: return CharacterKind::Invisible;
    default: break;
    }
    const int width = utf8proc_charwidth(codePoint);
    if (width == 0) return CharacterKind::Mark;
    return width == 2 ? CharacterKind::Wide : CharacterKind::Plain;
}

// Whether no normalisation changes the character, moves it or joins it to the one before: a
// starter that is not a mark nor a conjoining Hangul vowel or final, and that form C keeps
// as it is (no composition exclusion, no singleton, no decomposition that starts with a mark).
bool stableInFormC(char32_t c) {
    if (c < 0x300) return true;
    const auto codePoint = static_cast<utf8proc_int32_t>(c);
    const utf8proc_property_t* property = utf8proc_get_property(codePoint);
    if (property->combining_class != 0) return false;
    switch (property->category) {
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME: return false;
    default: break;
    }
    if (c >= 0x1160 && c <= 0x11FF) return false;
    if (property->decomp_seqindex == UINT16_MAX || property->decomp_type != 0) return true;
    if (property->comp_exclusion) return false;
    utf8proc_int32_t parts[8];
    int boundary = 0;
    const utf8proc_ssize_t n =
        utf8proc_decompose_char(codePoint, parts, 8, UTF8PROC_DECOMPOSE, &boundary);
    return n > 1 && utf8proc_get_property(parts[0])->combining_class == 0;
}

// What is known of each character of the Basic Multilingual Plane, looked up once: its kind
// in the low bits, whether it is stable in form C in the high bit.
constexpr std::uint8_t kStableBit = 0x80;
const std::array<std::uint8_t, 0x10000>& bmpFacts() {
    static const std::array<std::uint8_t, 0x10000> facts = [] {
        std::array<std::uint8_t, 0x10000> table{};
        for (char32_t c = 0; c < 0x10000; ++c)
            table[c] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(kindFromTables(c)) |
                                                 (stableInFormC(c) ? kStableBit : 0));
        return table;
    }();
    return facts;
}

}  // namespace

CharacterKind kindOf(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return CharacterKind::Plain;
    if (c < 0x10000) return static_cast<CharacterKind>(bmpFacts()[c] & ~kStableBit);
    return kindFromTables(c);
}

LetterCase letterCaseOf(char32_t c) {
    if (c > 0x10FFFF) return LetterCase::None;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LL: return LetterCase::Small;
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LT: return LetterCase::Capital;
    default: return LetterCase::None;
    }
}

bool isFormC(std::u32string_view text) {
    const std::array<std::uint8_t, 0x10000>& facts = bmpFacts();
    for (char32_t c : text) {
        if (c < 0x300) continue;
        if (c >= 0x10000 ? !stableInFormC(c) : (facts[c] & kStableBit) == 0) return false;
    }
    return true;
}

bool isStableInFormC(char32_t c) {
    return c >= 0x10000 ? stableInFormC(c) : (bmpFacts()[c] & kStableBit) != 0;
}

std::u32string formCOf(std::u32string_view text) { return utf32Of(nfcOf(utf8Of(text))); }

std::size_t cellsOf(std::string_view utf8) {
    std::size_t cells = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const DecodedCharacter d = decodeUtf8At(utf8, at);
        cells += static_cast<std::size_t>(cellsOf(d.codePoint));
        at += d.length;
    }
    return cells;
}

std::size_t bytesFitting(std::string_view utf8, std::size_t cells) {
    std::size_t used = 0;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const DecodedCharacter d = decodeUtf8At(utf8, at);
        used += static_cast<std::size_t>(cellsOf(d.codePoint));
        if (used > cells) break;
        at += d.length;
    }
    return at;
}

std::string nfcOf(std::string_view utf8) {
    if (allAscii(utf8)) return std::string(utf8);
    // Malformed bytes first become U+FFFD, so that utf8proc takes the whole text.
    std::string clean = utf8Of(utf32Of(utf8));
    utf8proc_uint8_t* composed = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(clean.data()),
                     static_cast<utf8proc_ssize_t>(clean.size()), &composed,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    if (length < 0) return clean;
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(composed, &std::free);
    return std::string(reinterpret_cast<const char*>(composed), static_cast<std::size_t>(length));
}

std::string upperCaseOf(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const DecodedCharacter d = decodeUtf8At(utf8, at);
        const char32_t c = d.codePoint;
        if (c < 0x80)
            out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        else if (c == U'\u00DF')
            out += "\u00DF";  // utf8proc gives the capital sharp s, which Unicode's own mapping
                              // does not
        else
            appendUtf8(out,
                       static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c))));
        at += d.length;
    }
    return out;
}

char32_t foldedCase(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    if (c > 0x10FFFF) return c;
    const auto upper = utf8proc_toupper(static_cast<utf8proc_int32_t>(c));
    return static_cast<char32_t>(utf8proc_tolower(upper));
}

}  // namespace gleaner
