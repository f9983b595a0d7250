#pragma once
// PC key codes: one character for an ordinary key (any Unicode character the terminal sends),
// or NUL followed by a scan code.
#include <cstdint>

namespace gleaner {

struct Key {
    char32_t ch = 0;        // the character; 0 for an extended key
    std::uint8_t scan = 0;  // the scan code of an extended key

    bool operator==(const Key&) const = default;
    bool isExtended() const { return ch == 0; }
    bool is(char c) const { return ch == static_cast<unsigned char>(c) && ch != 0; }
    // The letter in either case.
    bool isLetter(char upper) const {
        const char32_t capital = static_cast<unsigned char>(upper);
        return ch != 0 && (ch == capital || ch == capital + ('a' - 'A'));
    }
};

namespace scan {
inline constexpr std::uint8_t ShiftTab = 15, Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77,
                              End = 79, Down = 80, PgDn = 81, Ins = 82, Del = 83, CtrlLeft = 115,
                              CtrlRight = 116;
}

inline constexpr Key extendedKey(std::uint8_t code) { return Key{0, code}; }
inline constexpr Key charKey(char c) { return Key{static_cast<unsigned char>(c), 0}; }

inline constexpr Key kHome = extendedKey(scan::Home), kUp = extendedKey(scan::Up),
                     kPgUp = extendedKey(scan::PgUp), kLeft = extendedKey(scan::Left),
                     kRight = extendedKey(scan::Right), kEnd = extendedKey(scan::End),
                     kDown = extendedKey(scan::Down), kPgDn = extendedKey(scan::PgDn),
                     kIns = extendedKey(scan::Ins), kDel = extendedKey(scan::Del),
                     kShiftTab = extendedKey(scan::ShiftTab),
                     kCtrlLeft = extendedKey(scan::CtrlLeft),
                     kCtrlRight = extendedKey(scan::CtrlRight);
inline constexpr Key kTab = charKey('\t'), kEnter = charKey('\r'), kEsc = charKey('\x1b'),
                     kBackspace = charKey('\b');

}  // namespace gleaner
