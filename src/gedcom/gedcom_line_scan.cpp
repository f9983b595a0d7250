#include "gedcom/gedcom_line_scan.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "files/host_fd.hpp"
#include "files/line_ends.hpp"
#include "gedcom/gedcom_append.hpp"
#include "gedcom/gedcom_format.hpp"
#include "normalise/numbers.hpp"

namespace gleaner {

namespace {

constexpr std::size_t kExactDigits = 15;  // digits read exactly either way

// The digits of a record line such as "0 @F12@ FAM" from its fifth character on: their number
// and how many they are.
std::pair<long long, std::size_t> leadingDigits(std::string_view rest) {
    long long number = 0;
    std::size_t i = 0;
    for (; i < rest.size() && i < kExactDigits && rest[i] >= '0' && rest[i] <= '9'; ++i)
        number = number * 10 + (rest[i] - '0');
    return {number, i};
}

// The number of a record line such as "0 @F12@ FAM", read from its fifth character on as the
// number of a text. The shape every writer uses, digits up to the "@", is read at once: the same
// number, without the general reading's cost on every record of a large file.
long long recordNumber(std::string_view line) {
    const std::string_view rest = line.substr(gedcom::kIndividualStart.size());
    const auto [number, digits] = leadingDigits(rest);
    if (digits > 0 && digits < rest.size() && rest[digits] == '@') return number;
    return std::clamp(wholeNumberOfText(rest), 0LL, kMaxIndividualNumber);
}

// The number of a line that begins with "0 @I", when it is an individual record's (holds
// "INDI"); -1 for another line. "0 @I12@ INDI", as every writer puts it, is known at once.
long long individualNumber(std::string_view line) {
    constexpr std::string_view kUsualEnd = "@ INDI";
    const std::string_view rest = line.substr(gedcom::kIndividualStart.size());
    const auto [number, digits] = leadingDigits(rest);
    if (digits > 0 && rest.substr(digits) == kUsualEnd) return number;
    return line.find(gedcom::kIndividualTag) == std::string_view::npos ? -1 : recordNumber(line);
}

// Looks at each whole line for the records' numbers, and for the source record whose note
// names the text being captured. Only lines that begin with "0 " or "1 " matter to it.
class LineCheck {
public:
    explicit LineCheck(AppendFindings* findings) : findings_(findings) {}
    void see(std::string_view line) {
        if (line.starts_with(gedcom::kRecordStart)) {
            source_ = 0;
            const long long individual =
                line.starts_with(gedcom::kIndividualStart) ? individualNumber(line) : -1;
            if (individual >= 0) {
                highest_ = std::max(highest_, individual);
            } else if (findings_ != nullptr) {
                seeOtherRecord(line);
            }
        } else if (findings_ != nullptr && line.starts_with("1 ")) {
            countLink(line.substr(2, 4));
            if (source_ != 0 && line == findings_->sourceNote && findings_->sourceOfText == 0)
                findings_->sourceOfText = source_;
        }
    }
    long long highestIndividualNumber() const { return highest_; }
    // The whole file was seen.
    void finish() {
        if (findings_ != nullptr)
            findings_->linksIncomplete = spouseLinks_ != 0 || childLinks_ != 0;
    }

private:
    void seeOtherRecord(std::string_view line) {
        if (line.starts_with(gedcom::kFamilyStart) && line.ends_with(gedcom::kFamilyTag)) {
            findings_->highestFamily = std::max(findings_->highestFamily, recordNumber(line));
        } else if (line.starts_with(gedcom::kSourceStart) && line.ends_with(gedcom::kSourceTag)) {
            source_ = recordNumber(line);
            findings_->highestSource = std::max(findings_->highestSource, source_);
        }
    }

    // Each pointer between a person and a family counts one way, its reciprocal the other.
    void countLink(std::string_view tag) {
        if (tag == "FAMS")
            ++spouseLinks_;
        else if (tag == "HUSB" || tag == "WIFE")
            --spouseLinks_;
        else if (tag == "FAMC")
            ++childLinks_;
        else if (tag == "CHIL")
            --childLinks_;
    }

    long long highest_ = 0;
    AppendFindings* findings_;
    long long spouseLinks_ = 0, childLinks_ = 0;
    long long source_ = 0;  // the source record the lines are in; 0 outside one
};

// The CRs and LFs of a block, found in one pass over it, 64 bytes at a time; the block must
// be readable for 64 bytes past its end.
class LineEnds {
public:
    LineEnds(const char* begin, const char* end) : next_(begin), end_(end) {}
    // The first CR or LF at or after `from`, or the end of the block.
    const char* next(const char* from) {
        for (;;) {
            for (; bits_ != 0; bits_ &= bits_ - 1) {
                const char* at = base_ + std::countr_zero(bits_);
                if (at >= from) return at;
            }
            if (next_ >= end_) return end_;
            base_ = next_;
            next_ += 64;
            bits_ = bytesAmong64<'\r', '\n'>(base_);
            if (end_ - base_ < 64) bits_ &= (std::uint64_t{1} << (end_ - base_)) - 1;
        }
    }

private:
    const char* base_ = nullptr;  // the 64 bytes bits_ stands for
    const char* next_;
    const char* end_;
    std::uint64_t bits_ = 0;
};

std::string_view between(const char* from, const char* to) {
    return {from, static_cast<std::size_t>(to - from)};
}

// The CRs, LFs and digits 0 and 1 of a block, one bit a byte, taken 64 bytes at a time in one
// pass over it.
class BlockBytes {
public:
    struct Bits {
        std::uint64_t crs, lfs, levels;  // levels: 0 or 1
    };
    // Takes the bits of a block (readable for 64 bytes past its end) while its line ends are
    // all CR LF: the end of its last line then; nullptr, and the bits given up, as soon as a
    // CR or an LF stands alone, or when the block ends in a CR or no line ends in it.
    const char* takeCrLfLines(const char* begin, const char* end) {
        begin_ = begin;
        bits_.clear();
        if (begin == end || end[-1] == '\r') return nullptr;
        std::uint64_t crBefore = 0;  // the byte before the 64 is a CR
        const char* lastLf = nullptr;
        for (const char* base = begin; base < end; base += 64) {
            const std::uint64_t valid =
                end - base >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (end - base)) - 1;
            const Bits bits{bytesAmong64<'\r'>(base) & valid, bytesAmong64<'\n'>(base) & valid,
                            bytesAmong64<'0', '1'>(base) & valid};
            if (bits.lfs != (((bits.crs << 1) | crBefore) & valid)) return nullptr;
            crBefore = bits.crs >> 63;
            if (bits.lfs != 0) lastLf = base + 63 - std::countl_zero(bits.lfs);
            bits_.push_back(bits);
        }
        return lastLf == nullptr ? nullptr : lastLf + 1;
    }

    // Each line before `last` (all of them ended by CR LF) that begins with a 0 or a 1: the only
    // ones the check looks at; the others are passed over.
    template <class See>
    void levelZeroAndOneLines(const char* last, See see) const {
        std::uint64_t startBefore = 1;     // the block begins with a line
        std::size_t crChunk = 0;           // the 64 bytes where the next CR is looked for
        std::uint64_t crs = bits_[0].crs;  // their CRs not yet passed
        const auto lastChunk = static_cast<std::size_t>(last - begin_) / 64;
        for (std::size_t i = 0; i * 64 < static_cast<std::size_t>(last - begin_); ++i) {
            std::uint64_t starts = ((bits_[i].lfs << 1) | startBefore) & bits_[i].levels;
            startBefore = bits_[i].lfs >> 63;
            if (i == lastChunk) starts &= (std::uint64_t{1} << ((last - begin_) % 64)) - 1;
            for (; starts != 0; starts &= starts - 1) {
                const std::size_t at = 64 * i + static_cast<std::size_t>(std::countr_zero(starts));
                // Its CR: the first one after its start.
                if (crChunk < i) {
                    crChunk = i;
                    crs = bits_[i].crs;
                }
                if (crChunk == i) crs &= ~((std::uint64_t{2} << (at % 64)) - 1);
                while (crs == 0) crs = bits_[++crChunk].crs;
                see(std::string_view(begin_ + at, 64 * crChunk + std::countr_zero(crs) - at));
            }
        }
    }

private:
    const char* begin_ = nullptr;
    std::vector<Bits> bits_;
};

bool anyAbove127(const char* data, std::size_t size) {
    unsigned char any = 0;  // every byte's top bit, gathered without a branch
    for (std::size_t i = 0; i < size; ++i) any |= static_cast<unsigned char>(data[i]);
    return (any & 0x80) != 0;
}

// Hands bytes on to the sink; lines whose ends change are gathered first (the one copy their
// bytes get on the way), so that a file with other line ends is passed on in large pieces.
class Handover {
public:
    explicit Handover(LineSink& sink) : sink_(sink), gathered_(kGathered + kCopy) {}
    void same(std::string_view bytes) {
        if (bytes.empty()) return;
        flush();
        sink_.same(bytes);
    }
    void changed(std::string_view bytes) {
        if (used_ + bytes.size() > kGathered) flush();
        if (bytes.size() > kGathered) {
            sink_.changed(bytes);
            return;
        }
        std::memcpy(gathered_.data() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    // A line with CR LF as its end. Its text is readable for kCopy bytes from its start.
    void changedLine(const char* text, std::size_t length) {
        if (length > kCopy) {
            changed({text, length});
            changed("\r\n");
            return;
        }
        if (used_ + length + 2 > kGathered) flush();
        char* to = gathered_.data() + used_;
        std::memcpy(to, text, kCopy);  // a copy of one width for every short line
        to[length] = '\r';
        to[length + 1] = '\n';
        used_ += length + 2;
    }
    // Bytes that may be taken back, handed on alone.
    void tentative(std::string_view bytes) {
        flush();
        sink_.tentative(bytes);
    }
    void withdraw() {
        flush();
        sink_.withdraw();
    }
    void flush() {
        if (used_ == 0) return;
        sink_.changed({gathered_.data(), used_});
        used_ = 0;
    }

    static constexpr std::size_t kCopy = 64;

private:
    // As much as the temporary file takes without copying it into a buffer of its own.
    static constexpr std::size_t kGathered = 1 << 20;
    LineSink& sink_;
    std::vector<char> gathered_;
    std::size_t used_ = 0;
};

}  // namespace

long long scanGedcomLines(int fd, std::int64_t length, const std::filesystem::path& path,
                          std::size_t blockSize, LineSink& sink, HeaderAddition addition,
                          AppendFindings* findings) {
    LineCheck check(findings);
    Handover out(sink);
    std::string_view headerAddition = addition.lines;  // not yet handed on
    // For an addition only to an ASCII file, each block is looked at for a byte above 127
    // before its lines, until the first one is found.
    bool watching = addition.onlyIfAscii && !headerAddition.empty();
    bool tentativeOut = false;  // the addition went out and may be withdrawn
    // The addition goes in once, before the first line of level 0 after the first line.
    bool firstLine = true;
    auto addToHeaderBefore = [&](std::string_view line) {
        if (headerAddition.empty() || std::exchange(firstLine, false)) return;
        if (line.starts_with(gedcom::kRecordStart)) {
            if (watching) {
                out.tentative(headerAddition);
                tentativeOut = true;
            } else {
                out.changed(headerAddition);
            }
            headerAddition = {};
        }
    };
    blockSize = std::max<std::size_t>(blockSize, 1);
    // Line ends are looked for 64 bytes at a time, and short lines copied in one width.
    static_assert(Handover::kCopy <= 64);
    std::vector<char> block(blockSize + 64);
    BlockBytes bytes;      // of a block that may be all CR LF lines
    std::string started;   // a line longer than a block, begun in an earlier one
    bool crEnded = false;  // the last block ended in a CR: a CR LF may go on in this one
    for (std::int64_t offset = 0; offset < length;) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(length - offset, static_cast<std::int64_t>(blockSize)));
        const std::size_t got = hostfd::readAt(fd, block.data(), want, offset, path);
        if (got == 0) break;  // the file became shorter meanwhile
        offset += static_cast<std::int64_t>(got);
        if (watching && anyAbove127(block.data(), got)) {
            watching = false;
            if (findings != nullptr) findings->highBytes = true;
            if (tentativeOut) out.withdraw();
            headerAddition = {};
        }

        const char* p = block.data();
        const char* const end = p + got;
        // A block of CR LF lines is the same in the new content: only its lines of level 0 and 1
        // are looked at. The line it ends with is read again with the next block.
        const char* crLfEnd = nullptr;
        if (headerAddition.empty() && started.empty() && !crEnded)
            crLfEnd = bytes.takeCrLfLines(p, end);
        if (crLfEnd != nullptr && (crLfEnd == end || offset < length)) {
            bytes.levelZeroAndOneLines(crLfEnd, [&](std::string_view line) { check.see(line); });
            out.same(between(p, crLfEnd));
            offset -= end - crLfEnd;
            continue;
        }
        if (crEnded) {
            crEnded = false;
            if (*p == '\n') {
                out.same("\n");
                ++p;
            } else {
                out.changed("\n");
            }
        }
        const char* run = p;  // start of the bytes not yet handed on
        LineEnds ends(p, end);
        while (p < end) {
            const char* lineEnd = ends.next(p);
            if (lineEnd == end) {
                out.same(between(run, p));
                if (started.empty() && p != block.data() && offset < length) {
                    // The next block starts with this line: read again, not copied.
                    offset -= end - p;
                } else {
                    started.append(p, end);
                }
                run = end;
                break;
            }
            const bool whole = started.empty();
            if (!whole) started.append(p, lineEnd);
            const std::string_view line = whole ? between(p, lineEnd) : std::string_view(started);
            if (!headerAddition.empty()) {
                out.same(between(run, p));
                run = p;
                addToHeaderBefore(line);
            }
            check.see(line);
            if (!whole) {
                out.same(started);  // run == p here: the line is the first of the block
                started.clear();
                run = p = lineEnd;
            }
            // Handed on so far: up to run. The line's own bytes not yet handed on: p to lineEnd.
            if (*lineEnd == '\n') {
                // LF alone: the line with CR LF in place of its end.
                out.same(between(run, p));
                out.changedLine(p, static_cast<std::size_t>(lineEnd - p));
                p = run = lineEnd + 1;
            } else if (lineEnd + 1 == end) {
                crEnded = true;
                p = lineEnd + 1;
            } else if (lineEnd[1] == '\n') {
                p = lineEnd + 2;
            } else {
                // CR alone: the line, its CR and an added LF.
                out.same(between(run, p));
                out.changed(between(p, lineEnd + 1));
                out.changed("\n");
                p = run = lineEnd + 1;
            }
        }
        out.same(between(run, end));
    }
    if (crEnded) out.changed("\n");
    if (!started.empty()) addToHeaderBefore(started);
    if (!started.empty()) {
        check.see(started);
        out.same(started);
        out.changed("\r\n");
    }
    if (!headerAddition.empty()) out.changed(headerAddition);
    out.flush();
    check.finish();
    return check.highestIndividualNumber();
}

}  // namespace gleaner
