#include "charset/pc_characters.hpp"

#include <utf8proc.h>

#include <array>

#include "charset/cp437.hpp"
#include "charset/utf8.hpp"

namespace gleaner {

namespace {

// Plain letters for the accented Latin letters of U+00C0 to U+017F; `?` where none is near.
constexpr std::string_view kLatin1Letters =
    "AAAAAAAC"
    "EEEEIIII"
    "DNOOOOOx"
    "OUUUUY?s"
    "aaaaaaac"
    "eeeeiiii"
    "dnooooo?"
    "ouuuuy?y";
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "IiIiJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo"
    "OoOoRrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";
static_assert(kLatin1Letters.size() == 0x40 && kLatinExtendedA.size() == 0x80);

struct Near {
    char32_t codePoint;
    char plain;
};
// Punctuation, signs and a few letters outside those ranges, with their plain forms.
constexpr Near kNearSigns[] = {
    {0x00A6, '|'},  {0x00A8, '"'},  {0x00AD, '-'}, {0x00AF, '-'}, {0x00B3, '3'},  {0x00B4, '\''},
    {0x00B8, ','},  {0x00B9, '1'},  {0x0218, 'S'}, {0x0219, 's'}, {0x021A, 'T'},  {0x021B, 't'},
    {0x02BB, '\''}, {0x02BC, '\''}, {0x02C6, '^'}, {0x02DC, '~'}, {0x2010, '-'},  {0x2011, '-'},
    {0x2012, '-'},  {0x2013, '-'},  {0x2014, '-'}, {0x2015, '-'}, {0x2018, '\''}, {0x2019, '\''},
    {0x201A, '\''}, {0x201B, '\''}, {0x201C, '"'}, {0x201D, '"'}, {0x201E, '"'},  {0x201F, '"'},
    {0x2032, '\''}, {0x2033, '"'},  {0x2039, '<'}, {0x203A, '>'}, {0x2044, '/'},  {0x2212, '-'},
};

bool isSpaceLike(char32_t c) { return (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F; }
bool isDropped(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200D) || c == 0x2060;
}

char nearCharacter(char32_t c) {
    if (c >= 0x00C0 && c < 0x0100) return kLatin1Letters[c - 0x00C0];
    if (c >= 0x0100 && c < 0x0180) return kLatinExtendedA[c - 0x0100];
    if (isSpaceLike(c)) return ' ';
    for (const Near& near : kNearSigns)
        if (near.codePoint == c) return near.plain;
    return '?';
}

// Windows-1252 bytes 0x80 to 0x9F; 0 where the set has no character.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char windows1252Of(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kWindows1252High[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// The PC byte of a character kept in a work file of PC records: 0-127 as themselves, the
// upper half by its glyph.
template <typename Encode>
std::string encodeUtf8(std::string_view utf8, Encode encode) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto byte = static_cast<std::uint8_t>(utf8[at]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++at;
            continue;
        }
        const DecodedCharacter d = decodeUtf8At(utf8, at);
        encode(out, d.codePoint);
        at += d.length;
    }
    return out;
}

// The first character of the canonical decomposition (the base letter of ễ is e); the
// character itself when it has none.
char32_t baseLetterOf(char32_t c) {
    utf8proc_int32_t parts[8];
    int boundary = 0;
    const utf8proc_ssize_t n = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(c), parts, 8,
                                                       UTF8PROC_DECOMPOSE, &boundary);
    return n > 0 ? static_cast<char32_t>(parts[0]) : c;
}

}  // namespace

PcForm pcFormOf(char32_t c) {
    if (c < 0x80) return {PcForm::Kind::Exact, static_cast<std::uint8_t>(c)};
    if (const auto byte = cp437FromUnicode(c)) return {PcForm::Kind::Exact, *byte};
    if (c == 0xFEFF) return {PcForm::Kind::Invisible, 0};
    if (isDropped(c)) return {PcForm::Kind::Dropped, 0};
    char near = nearCharacter(c);
    // A letter the map does not name gets the near form of its base letter.
    if (near == '?' && c <= 0x10FFFF) {
        if (const char32_t base = baseLetterOf(c); base != c) {
            const PcForm baseForm = pcFormOf(base);
            if (baseForm.kind == PcForm::Kind::Exact || baseForm.kind == PcForm::Kind::Near)
                near = static_cast<char>(baseForm.byte);
        }
    }
    return {PcForm::Kind::Near, static_cast<std::uint8_t>(near)};
}

char32_t unicodeOfPcByte(std::uint8_t byte) { return byte < 0x80 ? byte : cp437ToUnicode(byte); }

std::string utf8OfPc(std::string_view pc) {
    std::string out;
    out.reserve(pc.size());
    for (char c : pc) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x80)
            out += c;
        else
            appendUtf8(out, cp437ToUnicode(byte));
    }
    return out;
}

std::string pcOfUtf8(std::string_view utf8, std::size_t* replaced) {
    std::size_t count = 0;
    std::string out = encodeUtf8(utf8, [&](std::string& to, char32_t c) {
        const PcForm form = pcFormOf(c);
        if (form.kind == PcForm::Kind::Exact || form.kind == PcForm::Kind::Near)
            to += static_cast<char>(form.byte);
        if (form.kind == PcForm::Kind::Near || form.kind == PcForm::Kind::Dropped) ++count;
    });
    if (replaced != nullptr) *replaced += count;
    return out;
}

std::string windows1252OfUtf8(std::string_view utf8) {
    return encodeUtf8(utf8, [](std::string& out, char32_t c) { out += windows1252Of(c); });
}

std::string asciiOfUtf8(std::string_view utf8) {
    return encodeUtf8(utf8, [](std::string& out, char32_t) { out += '?'; });
}

char asciiLookAlike(char32_t c) {
    if (c < 0x80) return cp437ToAscii(static_cast<std::uint8_t>(c));
    const PcForm form = pcFormOf(c);
    if (form.kind == PcForm::Kind::Exact || form.kind == PcForm::Kind::Near)
        return cp437ToAscii(form.byte);
    return '?';
}

}  // namespace gleaner
