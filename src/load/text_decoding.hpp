#pragma once
// Decoding a text file as it is read, into the PC set or into code points. The encoding is the
// one named, or else found from the text: a byte-order mark (UTF-8, UTF-16 LE or BE); else
// UTF-8 when the text is valid UTF-8 (a pure ASCII text reads the same either way); else the
// PC set, byte for byte.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "load/counting_decoder.hpp"

namespace gleaner {

// The names offered for --encoding; any other name the host's iconv knows is taken as well.
inline constexpr std::string_view kEncodingNames =
    "utf-8, utf-16, utf-16le, utf-16be, cp437, latin1, cp1252";

// True when the name is one the program can decode.
bool isKnownEncoding(std::string_view name);

// The decoder for a text: for the named encoding, or (no name) found from the file's first
// bytes. Nothing (nullptr) for the PC set, whose bytes are taken as they are; a strict UTF-8
// decoder when the text is to be tried as UTF-8.
std::unique_ptr<CountingDecoder> decoderFor(std::string_view name,
                                            const std::filesystem::path& text);

}  // namespace gleaner
