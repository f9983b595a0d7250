#include "charset/unicode_text.hpp"

#include <utf8proc.h>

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

}  // namespace

CharacterKind kindOf(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return CharacterKind::Plain;
    return kindFromTables(c);
}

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
    const std::string clean = utf8Of(utf32Of(utf8));
    utf8proc_uint8_t* composed = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(clean.data()), static_cast<utf8proc_ssize_t>(clean.size()),
                     &composed, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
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
            out += "\u00DF";  // utf8proc gives the capital sharp s, which Unicode's own mapping does not
        else
            appendUtf8(out, static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c))));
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
