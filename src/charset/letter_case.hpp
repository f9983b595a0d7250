#pragma once
// Letter case of 8-bit text in the PC set. asciiUpper changes only a to z; pcUpper also the
// PC letters that have a PC capital (ä å æ ç é ñ ö ü). Every other byte stays as it is.
#include <string>
#include <string_view>

namespace gleaner {

constexpr char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string asciiUpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = asciiUpper(c);
    return result;
}

constexpr char pcUpper(char c) {
    switch (static_cast<unsigned char>(c)) {
    case 0x84: return '\x8E';  // ä
    case 0x86: return '\x8F';  // å
    case 0x91: return '\x92';  // æ
    case 0x87: return '\x80';  // ç
    case 0x82: return '\x90';  // é
    case 0xA4: return '\xA5';  // ñ
    case 0x94: return '\x99';  // ö
    case 0x81: return '\x9A';  // ü
    default: return asciiUpper(c);
    }
}

inline std::string pcUpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = pcUpper(c);
    return result;
}

}  // namespace gleaner
