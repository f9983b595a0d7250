#pragma once
// Decoding a text file into the PC set as it is read. The encoding is the one named, or else
// found from the text: a byte-order mark (UTF-8, UTF-16 LE or BE); else UTF-8 when the text is
// valid UTF-8 (a pure ASCII text reads the same either way); else the PC set, byte for byte.
// Into the PC set a character the PC set lacks becomes a near PC character or `?` and is
// counted; decoded into code points every character is kept.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "files/text_file.hpp"

namespace gleaner {

// The names offered for --encoding; any other name the host's iconv knows is taken as well.
inline constexpr std::string_view kEncodingNames = "utf-8, utf-16, utf-16le, utf-16be, cp437, latin1, cp1252";

// Thrown by a decoder that was to find out whether the text is UTF-8, at its first byte that
// is not.
struct NotUtf8 : std::runtime_error {
    NotUtf8() : std::runtime_error("the text is not UTF-8") {}
};

// Thrown by the load when a piece decoded into the PC set held a character the PC set lacks
// (or a malformed sequence): the text needs the work file's Unicode layout.
struct NeedsUnicode : std::runtime_error {
    NeedsUnicode() : std::runtime_error("the text needs Unicode") {}
};

class CountingDecoder : public TextDecoder {
public:
    // Characters that had no PC form.
    std::uint64_t replaced() const { return replaced_; }
    // The code points of `bytes`, appended to `out` (a byte-order mark left out, a malformed
    // sequence as U+FFFD); a sequence cut off by the end of `bytes` waits for the next call,
    // unless `last` says none follows. A strict UTF-8 decoder throws NotUtf8 instead.
    virtual void decodeCodePoints(std::string_view bytes, bool last, std::u32string& out) = 0;

protected:
    // Writes the PC form of the character (if it has one that is stored) and moves `out` on.
    void put(char32_t codePoint, char*& out);
    void countReplaced(std::uint64_t count) { replaced_ += count; }
    void putReplaced(char*& out) {
        *out++ = '?';
        ++replaced_;
    }

private:
    std::uint64_t replaced_ = 0;
};

// UTF-8. A strict decoder throws NotUtf8 at the first malformed sequence; any other puts `?`
// for each malformed byte.
class Utf8Decoder : public CountingDecoder {
public:
    explicit Utf8Decoder(bool strict) : strict_(strict) {}
    std::size_t decode(std::string_view bytes, bool last, char* out) override;
    bool keepsAscii() const override { return pending_.empty(); }
    void decodeCodePoints(std::string_view bytes, bool last, std::u32string& out) override;

private:
    void malformed(char*& out);
    // Decodes the sequence at p, or puts `?` for a malformed byte; false when the rest of the
    // piece is kept for the next call.
    bool decodeOne(const unsigned char*& p, const unsigned char* end, bool last, char*& to);
    bool strict_;
    std::string pending_;  // the start of a sequence cut off by the end of the last piece
};

// Any encoding the host's iconv knows, by its iconv name.
class IconvDecoder : public CountingDecoder {
public:
    explicit IconvDecoder(const std::string& iconvName);
    ~IconvDecoder() override;
    IconvDecoder(const IconvDecoder&) = delete;
    IconvDecoder& operator=(const IconvDecoder&) = delete;
    std::size_t decode(std::string_view bytes, bool last, char* out) override;
    void decodeCodePoints(std::string_view bytes, bool last, std::u32string& out) override;

private:
    void* handle_;
    std::size_t unit_;     // bytes skipped over a malformed sequence
    std::string pending_;  // bytes not yet converted
};

// True when the name is one the program can decode.
bool isKnownEncoding(std::string_view name);

// The decoder for a text: for the named encoding, or (no name) found from the file's first
// bytes. Nothing (nullptr) for the PC set, whose bytes are taken as they are; a strict UTF-8
// decoder when the text is to be tried as UTF-8.
std::unique_ptr<CountingDecoder> decoderFor(std::string_view name, const std::filesystem::path& text);

}  // namespace gleaner
