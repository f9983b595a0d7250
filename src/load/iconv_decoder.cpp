#include "load/iconv_decoder.hpp"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

#include "charset/utf8.hpp"

namespace gleaner {

IconvDecoder::IconvDecoder(const std::string& name)
    : handle_(::iconv_open("UTF-32LE", name.c_str())),
      unit_(name.find("16") != std::string::npos   ? 2
            : name.find("32") != std::string::npos ? 4
                                                   : 1) {
    if (handle_ == reinterpret_cast<void*>(-1))
        throw std::invalid_argument("unknown encoding: " + name);
}

IconvDecoder::~IconvDecoder() { ::iconv_close(static_cast<iconv_t>(handle_)); }

std::size_t IconvDecoder::decode(std::string_view bytes, bool last, char* const out) {
    pending_.append(bytes);
    char* in = pending_.data();
    std::size_t inLeft = pending_.size();
    char* to = out;
    // Each code point gives at most one byte: no more are converted than there is room for.
    std::size_t room = bytes.size() + kExtraRoom;
    char units[4096];
    while (inLeft > 0 && room > 0) {
        char* unit = units;
        std::size_t unitRoom = std::min(sizeof units, room * 4);
        const std::size_t done =
            ::iconv(static_cast<iconv_t>(handle_), &in, &inLeft, &unit, &unitRoom);
        const int error = done == static_cast<std::size_t>(-1) ? errno : 0;
        for (const char* u = units; u < unit; u += 4) {
            const auto* b = reinterpret_cast<const unsigned char*>(u);
            put(static_cast<char32_t>(b[0] | b[1] << 8 | b[2] << 16 |
                                      static_cast<char32_t>(b[3]) << 24),
                to);
            --room;
        }
        if (error == E2BIG || error == 0) continue;
        if (error == EINVAL && !last) break;  // cut off: the rest comes with the next piece
        // Malformed, or cut off by the end of the file.
        putReplaced(to);
        --room;
        const std::size_t skip = std::min(unit_, inLeft);
        in += skip;
        inLeft -= skip;
    }
    pending_.erase(0, pending_.size() - inLeft);
    return static_cast<std::size_t>(to - out);
}

void IconvDecoder::decodeCodePoints(std::string_view bytes, bool last, std::u32string& out) {
    pending_.append(bytes);
    char* in = pending_.data();
    std::size_t inLeft = pending_.size();
    char units[16384];
    while (inLeft > 0) {
        char* unit = units;
        std::size_t unitRoom = sizeof units;
        const std::size_t done =
            ::iconv(static_cast<iconv_t>(handle_), &in, &inLeft, &unit, &unitRoom);
        const int error = done == static_cast<std::size_t>(-1) ? errno : 0;
        for (const char* u = units; u < unit; u += 4) {
            const auto* b = reinterpret_cast<const unsigned char*>(u);
            const auto c = static_cast<char32_t>(b[0] | b[1] << 8 | b[2] << 16 |
                                                 static_cast<char32_t>(b[3]) << 24);
            if (c != 0xFEFF) out += c;
        }
        if (error == E2BIG || error == 0) continue;
        if (error == EINVAL && !last) break;  // cut off: the rest comes with the next piece
        out += kReplacementCharacter;
        const std::size_t skip = std::min(unit_, inLeft);
        in += skip;
        inLeft -= skip;
    }
    pending_.erase(0, pending_.size() - inLeft);
}

}  // namespace gleaner
