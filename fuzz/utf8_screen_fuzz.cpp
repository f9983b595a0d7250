// libFuzzer target: any bytes through the screen that lets the lines of a UTF-8 text into the
// work file as they were read. Every line it lets through must be whole UTF-8 of characters
// of the Basic Multilingual Plane that are narrow and in form C, no byte-order mark among them
// (so the line is its own record), and the cut of a long line must fall where the 79th
// character starts. A broken invariant aborts with the
// reason.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "charset/unicode_text.hpp"
#include "charset/utf8.hpp"
#include "load/utf8_screen.hpp"
#include "load/work_file_format.hpp"

namespace {

[[noreturn]] void broken(const char* what, std::string_view line) {
    std::fprintf(stderr, "invariant broken: %s (line of %zu bytes)\n", what, line.size());
    std::abort();
}

void checkPlainLine(const gleaner::ScreenedUtf8& screened, std::string_view text, std::size_t start,
                    std::size_t end) {
    const std::string_view line = text.substr(start, end - start);
    std::u32string characters;
    std::size_t cut = end;  // where the 79th character starts
    for (std::size_t at = 0; at < line.size();) {
        const gleaner::DecodedCharacter d = gleaner::decodeUtf8At(line, at);
        std::string again;
        gleaner::appendUtf8(again, d.codePoint);
        if (again != line.substr(at, d.length)) broken("a malformed sequence let through", line);
        if (d.codePoint >= 0x10000 || gleaner::isWide(d.codePoint) || d.codePoint == 0xFEFF)
            broken("a character that needs care let through", line);
        if (characters.size() == gleaner::kWorkRecordLength) cut = start + at;
        characters += d.codePoint;
        at += d.length;
    }
    if (!gleaner::isFormC(characters)) broken("a line not in form C let through", line);
    if (screened.afterCharacters(start, end, gleaner::kWorkRecordLength) != cut)
        broken("a long line cut elsewhere than at its 79th character", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text.resize(size + gleaner::ScreenedUtf8::kPadding);
    gleaner::ScreenedUtf8 screened;
    gleaner::screenUtf8(text.data(), size, screened);
    const std::string_view block(text.data(), size);
    std::size_t start = 0, ends = 0;
    for (const std::uint64_t word : screened.lineEnds)
        for (std::uint64_t bits = word; bits != 0; bits &= bits - 1) ++ends;
    for (std::size_t at = 0; at < size; ++at) {
        const char c = block[at];
        if (c != '\r' && c != '\n' && c != 26) continue;
        const bool marked = (screened.lineEnds[at / 64] >> (at % 64) & 1) != 0;
        if (!marked) broken("a line end not found", block.substr(start, at - start));
        --ends;
        if (!screened.anyCare(start, at + 1)) checkPlainLine(screened, block, start, at);
        start = at + 1;
    }
    if (ends != 0) broken("a line end found where there is none", block);
    return 0;
}
