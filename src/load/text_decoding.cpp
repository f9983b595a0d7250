#include "load/text_decoding.hpp"

#include <fcntl.h>
#include <iconv.h>

#include "files/host_fd.hpp"
#include "load/iconv_decoder.hpp"
#include "load/utf8_decoder.hpp"

namespace gleaner {

namespace {

std::string lowerCase(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

bool isUtf8Name(std::string_view lower) { return lower == "utf-8" || lower == "utf8"; }
bool isPcName(std::string_view lower) {
    return lower == "cp437" || lower == "ibm437" || lower == "437" || lower == "pc";
}

// The iconv name for the name given on the command line.
std::string iconvName(std::string_view lower) {
    if (lower == "latin1" || lower == "latin-1") return "ISO-8859-1";
    return std::string(lower);
}

}  // namespace

bool isKnownEncoding(std::string_view name) {
    const std::string lower = lowerCase(name);
    if (isUtf8Name(lower) || isPcName(lower)) return true;
    const iconv_t handle = ::iconv_open("UTF-32LE", iconvName(lower).c_str());
    if (handle == reinterpret_cast<iconv_t>(-1)) return false;
    ::iconv_close(handle);
    return true;
}

std::unique_ptr<CountingDecoder> decoderFor(std::string_view name,
                                            const std::filesystem::path& text) {
    if (!name.empty()) {
        const std::string lower = lowerCase(name);
        if (isUtf8Name(lower)) return std::make_unique<Utf8Decoder>(false);
        if (isPcName(lower)) return nullptr;
        return std::make_unique<IconvDecoder>(iconvName(lower));
    }
    // A byte-order mark decodes as a character that is not stored.
    char start[3] = {};
    const UniqueFd fd = hostfd::openFile(text, O_RDONLY);
    std::size_t got = 0;
    while (got < sizeof start) {
        const std::size_t more = hostfd::readSome(fd.get(), start + got, sizeof start - got, text);
        if (more == 0) break;
        got += more;
    }
    const std::string_view head(start, got);
    if (head.starts_with("\xEF\xBB\xBF")) return std::make_unique<Utf8Decoder>(false);
    if (head.starts_with("\xFF\xFE")) return std::make_unique<IconvDecoder>("UTF-16LE");
    if (head.starts_with("\xFE\xFF")) return std::make_unique<IconvDecoder>("UTF-16BE");
    return std::make_unique<Utf8Decoder>(true);
}

}  // namespace gleaner
