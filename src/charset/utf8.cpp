#include "charset/utf8.hpp"

namespace gleaner {

void appendMultiByteUtf8(std::string& out, char32_t c) {
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string utf8Of(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

DecodedCharacter decodeUtf8At(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    int length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size())
        return {kReplacementCharacter, 1};
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) return {kReplacementCharacter, 1};
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {kReplacementCharacter, 1};
    return {c, static_cast<std::size_t>(length)};
}

std::u32string utf32Of(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const DecodedCharacter d = decodeUtf8At(utf8, at);
        out += d.codePoint;
        at += d.length;
    }
    return out;
}

std::size_t lastCharacterStart(std::string_view utf8) {
    if (utf8.empty()) return 0;
    std::size_t at = utf8.size() - 1;
    // Back over at most three continuation bytes to a lead byte that reaches the end.
    for (int back = 0; back < 3 && at > 0 && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80;
         ++back)
        --at;
    if (at + decodeUtf8At(utf8, at).length == utf8.size()) return at;
    return utf8.size() - 1;
}

}  // namespace gleaner
