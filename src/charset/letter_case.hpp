#pragma once
// Letter case of 8-bit text in the PC set. asciiUpper changes only a to z; pcUpper also the
// PC letters that have a PC capital (ä å æ ç é ñ ö ü). Every other byte stays as it is.
#include <string>
#include <string_view>

namespace gleaner {

constexpr char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string asciiUpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = asciiUpper(c);
    return result;
}

// The PC letters that have a PC capital, each with its capital.
struct PcCapital {
    unsigned char small, capital;
};
inline constexpr PcCapital kPcCapitals[] = {
    {0x84, 0x8E},  // ä
    {0x86, 0x8F},  // å
    {0x91, 0x92},  // æ
    {0x87, 0x80},  // ç
    {0x82, 0x90},  // é
    {0xA4, 0xA5},  // ñ
    {0x94, 0x99},  // ö
    {0x81, 0x9A},  // ü
};

// Written without branches, so that a loop over a large text with it is vectorised (the
// search folds every byte of the text with it).
constexpr char pcUpper(char c) {
    auto byte = static_cast<unsigned char>(c);
    byte = static_cast<unsigned char>(byte - ((static_cast<unsigned char>(byte - 'a') < 26) << 5));
    for (const PcCapital& letter : kPcCapitals)
        byte ^=
            static_cast<unsigned char>(-(byte == letter.small)) & (letter.small ^ letter.capital);
    return static_cast<char>(byte);
}

inline std::string pcUpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = pcUpper(c);
    return result;
}

}  // namespace gleaner
