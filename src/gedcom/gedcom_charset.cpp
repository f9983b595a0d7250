#include "gedcom/gedcom_charset.hpp"

#include <algorithm>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <vector>

#include "charset/pc_characters.hpp"
#include "files/file_error.hpp"
#include "files/host_fd.hpp"
#include "gedcom/gedcom_format.hpp"

namespace gleaner {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// What is kept of a header line: far more than any line the header is read for.
constexpr std::size_t kMostHeaderLine = 256;
// The file is read in blocks of this size.
constexpr std::size_t kHeaderBlock = 64 * 1024;

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return upper;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Follows the header line by line: the value of its "1 CHAR" line, until the next record.
class HeaderCharset {
public:
    void line(std::string_view text) {
        if (done_) return;
        if (first_) {
            first_ = false;
            if (text.starts_with(kByteOrderMark)) {
                declared_ = "UTF-8";
                text.remove_prefix(kByteOrderMark.size());
            }
            // "0 HEAD" in two bytes a character: its NUL halves show a UTF-16 file.
            wide_ = text.find('\0') != std::string_view::npos;
            std::string narrow;
            if (wide_) {
                if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
                    text.remove_prefix(2);
                std::ranges::copy_if(text, std::back_inserter(narrow),
                                     [](char c) { return c != '\0'; });
                text = narrow;
            }
            gedcom_ = trimmed(text) == gedcom::kHead;
            done_ = wide_ || !gedcom_;
            return;
        }
        text = trimmed(text);
        if (text.starts_with(gedcom::kRecordStart) || text == "0") {
            done_ = true;
        } else if (text.size() >= gedcom::kCharHead.size() &&
                   upperCase(text.substr(0, gedcom::kCharHead.size())) == gedcom::kCharHead) {
            declared_ = upperCase(trimmed(text.substr(gedcom::kCharHead.size())));
            done_ = true;
        }
    }
    bool done() const { return done_; }
    bool wide() const { return wide_; }
    bool gedcom() const { return gedcom_; }
    const std::optional<std::string>& declared() const { return declared_; }

private:
    bool first_ = true;
    bool done_ = false;
    bool wide_ = false;
    bool gedcom_ = false;  // the first line is the level-0 HEAD line
    std::optional<std::string> declared_;
};

}  // namespace

std::optional<GedcomCharset> declaredCharsetOf(const std::filesystem::path& file) {
    const UniqueFd opened = hostfd::openFile(file, O_RDONLY);
    const int fd = opened.get();

    HeaderCharset header;
    std::string line;  // the header line being read
    // Read in small blocks: the header is read alone, however long the file.
    std::vector<char> block(kHeaderBlock);
    for (std::int64_t offset = 0; !header.done();) {
        const std::size_t got = hostfd::readAt(fd, block.data(), block.size(), offset, file);
        if (got == 0) break;
        offset += static_cast<std::int64_t>(got);
        const char* const end = block.data() + got;
        for (const char* p = block.data(); p != end && !header.done(); ++p) {
            if (*p == '\r' || *p == '\n') {
                header.line(line);
                line.clear();
            } else if (line.size() < kMostHeaderLine) {
                line += *p;
            }
        }
    }
    if (!header.done()) header.line(line);
    // Records go only into a GEDCOM file: anything else is left as it is.
    if (!header.gedcom()) throw FileError(ErrorKind::Other, file.string(), std::string(kNotGedcom));
    // Its lines cannot be read, nor records in any set this program writes be added to it.
    if (header.wide())
        throw FileError(ErrorKind::Other, file.string(),
                        "records cannot be added to a UTF-16 file");

    const std::optional<std::string>& declared = header.declared();
    if (!declared) return std::nullopt;
    if (*declared == "UTF-8" || *declared == "UTF8") return GedcomCharset::Utf8;
    if (*declared == "ANSI") return GedcomCharset::Ansi;
    if (*declared == "ASCII") return GedcomCharset::Ascii;
    return GedcomCharset::Pc;
}

AppendCharset undeclaredCharset(bool highBytes) {
    return {highBytes ? GedcomCharset::Pc : GedcomCharset::Utf8, !highBytes};
}

std::string encodeGedcomText(std::string_view utf8, GedcomCharset charset) {
    switch (charset) {
    case GedcomCharset::Utf8: break;
    case GedcomCharset::Ansi: return windows1252OfUtf8(utf8);
    case GedcomCharset::Ascii: return asciiOfUtf8(utf8);
    case GedcomCharset::Pc: return pcOfUtf8(utf8);
    }
    return std::string(utf8);
}

std::string_view gedcomCharsetName(GedcomCharset charset) {
    switch (charset) {
    case GedcomCharset::Utf8: return "UTF-8";
    case GedcomCharset::Ansi: return "ANSI (Windows-1252)";
    case GedcomCharset::Ascii: return "ASCII";
    case GedcomCharset::Pc: break;
    }
    return "PC (code page 437)";
}

}  // namespace gleaner
