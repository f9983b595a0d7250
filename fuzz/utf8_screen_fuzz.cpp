// libFuzzer target: any bytes through the screen that lets the lines of a UTF-8 text into the
// work file as they were read. Every line it lets through must be whole UTF-8 of characters
// of the Basic Multilingual Plane in form C, no byte-order mark among them (so the line is its
// records' bytes), and its records must be cut where a cut character by character puts them. A
// broken invariant aborts with the reason.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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
    std::vector<std::size_t> starts;  // of the characters, in the text
    for (std::size_t at = 0; at < line.size();) {
        const gleaner::DecodedCharacter d = gleaner::decodeUtf8At(line, at);
        std::string again;
        gleaner::appendUtf8(again, d.codePoint);
        if (again != line.substr(at, d.length)) broken("a malformed sequence let through", line);
        if (d.codePoint >= 0x10000 || d.codePoint == 0xFEFF)
            broken("a character that needs care let through", line);
        characters += d.codePoint;
        starts.push_back(start + at);
        at += d.length;
    }
    if (!gleaner::isFormC(characters)) broken("a line not in form C let through", line);
    // The records as the line would be cut a character at a time: characters go in while the
    // record has a free cell; a wide one takes two (the second only where there is one).
    for (std::size_t from = start, next = 0; from < end;) {
        std::size_t cells = 0;
        while (next < characters.size() && cells < gleaner::kWorkRecordLength)
            cells += gleaner::isWide(characters[next++]) ? 2 : 1;
        const std::size_t cut = next < characters.size() ? starts[next] : end;
        if (screened.recordEnd(from, end) != cut) broken("a record cut in the wrong place", line);
        from = cut;
    }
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
