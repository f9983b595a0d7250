#include "gedcom/gedcom_line_scan.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "files/host_fd.hpp"
#include "gedcom/gedcom_append.hpp"
#include "gedcom/gedcom_format.hpp"
#include "normalise/numbers.hpp"

namespace gleaner {

namespace {

// Looks at each whole line: the trailer ends the copy, and the last individual record line
// is kept for its number.
class LineCheck {
public:
    // False for the trailer line.
    bool keep(std::string_view line) {
        if (line == gedcom::kTrailerLine) return false;
        if (line.starts_with(gedcom::kIndividualStart) && line.find(gedcom::kIndividualTag) != std::string_view::npos)
            lastIndividual_.assign(line);
        return true;
    }
    long long lastIndividualNumber() const {
        if (lastIndividual_.empty()) return 0;
        return std::clamp(wholeNumberOfText(std::string_view(lastIndividual_).substr(gedcom::kIndividualStart.size())), 0LL,
                          kMaxIndividualNumber);
    }

private:
    std::string lastIndividual_;
};

// The next CR or LF from a position of the block on; each is looked for again only once it
// has been passed, so a block of CR LF lines is searched in long strides.
class LineEnds {
public:
    LineEnds(const char* begin, const char* end) : end_(end), cr_(search(begin, '\r')), lf_(search(begin, '\n')) {}
    const char* next(const char* from) {
        if (cr_ < from) cr_ = search(from, '\r');
        if (lf_ < from) lf_ = search(from, '\n');
        return std::min(cr_, lf_);
    }

private:
    const char* search(const char* from, char c) const {
        const void* found = std::memchr(from, c, static_cast<std::size_t>(end_ - from));
        return found ? static_cast<const char*>(found) : end_;
    }
    const char* end_;
    const char* cr_;
    const char* lf_;
};

std::string_view between(const char* from, const char* to) {
    return {from, static_cast<std::size_t>(to - from)};
}

// Hands bytes on to the sink; lines whose ends change are gathered first, so that a file
// with other line ends is passed on in large pieces too.
class Handover {
public:
    explicit Handover(LineSink& sink) : sink_(sink) {}
    void same(std::string_view bytes) {
        if (bytes.empty()) return;
        flush();
        sink_.same(bytes);
    }
    void changed(std::string_view bytes) {
        converted_.append(bytes);
        if (converted_.size() >= kGathered) flush();
    }
    void flush() {
        if (converted_.empty()) return;
        sink_.changed(converted_);
        converted_.clear();
    }

private:
    static constexpr std::size_t kGathered = 64 * 1024;
    LineSink& sink_;
    std::string converted_;
};

}  // namespace

long long scanGedcomLines(int fd, std::int64_t length, const std::filesystem::path& path,
                          std::size_t blockSize, LineSink& sink, std::string_view headerAddition) {
    LineCheck check;
    Handover out(sink);
    // The addition goes in once, before the first line of level 0 after the first line.
    bool firstLine = true;
    auto addToHeaderBefore = [&](std::string_view line) {
        if (headerAddition.empty() || std::exchange(firstLine, false)) return;
        if (line.starts_with(gedcom::kRecordStart)) {
            out.changed(headerAddition);
            headerAddition = {};
        }
    };
    std::vector<char> block(std::max<std::size_t>(blockSize, 1));
    std::string started;     // a line begun in an earlier block, not yet handed on
    bool crEnded = false;    // the last block ended in a CR: a CR LF may go on in this one
    for (std::int64_t offset = 0; offset < length;) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(length - offset, static_cast<std::int64_t>(block.size())));
        const std::size_t got = hostfd::readAt(fd, block.data(), want, offset, path);
        if (got == 0) break;  // the file became shorter meanwhile
        offset += static_cast<std::int64_t>(got);

        const char* p = block.data();
        const char* const end = p + got;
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
                started.append(p, end);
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
            if (!check.keep(line)) {
                out.same(between(run, p));
                if (!headerAddition.empty()) out.changed(headerAddition);
                out.flush();
                return check.lastIndividualNumber();
            }
            if (!whole) {
                out.same(started);  // run == p here: the line is the first of the block
                started.clear();
                run = p = lineEnd;
            }
            // Handed on so far: up to run. The line's own bytes not yet handed on: p to lineEnd.
            if (*lineEnd == '\n') {
                // LF alone: the line with CR LF in place of its end.
                out.same(between(run, p));
                out.changed(between(p, lineEnd));
                out.changed("\r\n");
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
    if (!started.empty() && check.keep(started)) {
        out.same(started);
        out.changed("\r\n");
    }
    if (!headerAddition.empty()) out.changed(headerAddition);
    out.flush();
    return check.lastIndividualNumber();
}

}  // namespace gleaner
