#include "gedcom/gedcom_append.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"
#include "gedcom/gedcom_format.hpp"
#include "gedcom/gedcom_line_scan.hpp"
#include "files/replacement_file.hpp"

namespace gleaner {

namespace {

constexpr char kEndOfText = 26;
// Changed bytes held back while the new content may still end up an extension of the old.
constexpr std::size_t kHeldBack = 4096;

// Length of the text: bytes 26 at the end of the file (between or after its last line ends)
// are the old end-of-text mark and go, with whatever follows the first of them.
std::int64_t textLength(int fd, std::int64_t size, const std::filesystem::path& path) {
    std::int64_t cut = size;
    std::vector<char> tail(4096);
    for (std::int64_t end = size; end > 0;) {
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(end, 4096));
        const std::int64_t from = end - static_cast<std::int64_t>(want);
        if (hostfd::readAt(fd, tail.data(), want, from, path) != want) return cut;
        for (std::size_t i = want; i-- > 0;) {
            const char c = tail[i];
            if (c == kEndOfText) {
                cut = from + static_cast<std::int64_t>(i);
            } else if (c != '\r' && c != '\n') {
                return cut;
            }
        }
        end = from;
    }
    return cut;
}

// Length of the content kept: the text without a final trailer line "0 TRLR" and the empty
// lines after it (a trailer with records after it is one of the file's lines and stays).
std::int64_t keptLength(int fd, std::int64_t size, const std::filesystem::path& path) {
    const std::int64_t text = textLength(fd, size, path);
    std::string tail(static_cast<std::size_t>(std::min<std::int64_t>(text, kHeldBack)), '\0');
    const std::int64_t from = text - static_cast<std::int64_t>(tail.size());
    tail.resize(hostfd::readAt(fd, tail.data(), tail.size(), from, path));
    std::string_view seen(tail);
    seen = seen.substr(0, seen.find_last_not_of("\r\n") + 1);
    const std::string_view trailer = gedcom::kTrailerLine;
    if (!seen.ends_with(trailer)) return text;
    const std::size_t start = seen.size() - trailer.size();
    const bool lineStart =
        start == 0 ? from == 0 : seen[start - 1] == '\r' || seen[start - 1] == '\n';
    return lineStart ? from + static_cast<std::int64_t>(start) : text;
}

// The new content, written in the cheapest way that keeps the file whole at every instant.
// While it matches the start of the old file nothing is written: if it ends so, or adds a
// few bytes at the very end, the file is cut back or extended in place, each one call to
// the host. Once it parts from the old content, it is built in a temporary file that is
// renamed over the old one.
class NewContent : public LineSink {
public:
    NewContent(int fd, const std::filesystem::path& target) : fd_(fd), target_(target) {}

    void same(std::string_view bytes) override {
        if (bytes.empty()) return;
        if (!scratch_ && heldBack_.empty()) {
            kept_ += static_cast<std::int64_t>(bytes.size());
            return;
        }
        rewrite().write(bytes);
    }
    void changed(std::string_view bytes) override {
        changedBesides_ = true;
        put(bytes);
    }
    void tentative(std::string_view bytes) override {
        tentativeAt_ =
            scratch_ ? scratch_->size() : kept_ + static_cast<std::int64_t>(heldBack_.size());
        tentativeSize_ = bytes.size();
        put(bytes);
    }
    void withdraw() override {
        if (!changedBesides_) {
            // Nothing else has changed: the content so far is the start of the old file again.
            if (scratch_) kept_ = scratch_->size() - static_cast<std::int64_t>(tentativeSize_);
            scratch_.reset();
            heldBack_.clear();
        } else if (scratch_) {
            scratch_->cut(tentativeAt_, tentativeSize_);
        } else {
            heldBack_.erase(static_cast<std::size_t>(tentativeAt_ - kept_), tentativeSize_);
        }
    }

    // The new content ends with these bytes in place of the rest of the old file.
    void end(std::string_view bytes) {
        endOnly_ = !scratch_ && heldBack_.empty();
        changed(bytes);
    }

    // Puts the new content in place of the old; a new file that replaced it is returned.
    UniqueFd commit(const struct stat& old) {
        const auto size = static_cast<std::int64_t>(old.st_size);
        if (scratch_) return scratch_->commit(target_, &old);
        if (heldBack_.empty()) {
            if (kept_ == size) return {};  // nothing to change
            hostfd::truncateTo(fd_, kept_, target_);
            hostfd::syncFile(fd_, target_);
            return {};
        }
        // Only a new end (the trailer) after content that is the old one goes in place, over an
        // old end no longer than it (an end mark, a trailer with other line ends), in one write.
        if (kept_ != size &&
            (!endOnly_ || size - kept_ > static_cast<std::int64_t>(heldBack_.size())))
            return rewrite().commit(target_, &old);
        std::string oldEnd(static_cast<std::size_t>(size - kept_), '\0');
        if (hostfd::readAt(fd_, oldEnd.data(), oldEnd.size(), kept_, target_) != oldEnd.size())
            throwHostError(EIO, target_);  // the file shrank under us
        try {
            hostfd::writeAll(fd_, heldBack_, kept_, target_);
            hostfd::syncFile(fd_, target_);
        } catch (...) {
            if (::ftruncate(fd_, static_cast<off_t>(size)) == 0 &&
                ::pwrite(fd_, oldEnd.data(), oldEnd.size(), static_cast<off_t>(kept_)) ==
                    static_cast<ssize_t>(oldEnd.size()))
                ::fsync(fd_);
            throw;
        }
        return {};
    }

private:
    // Changed bytes: held back while few, else into the temporary file.
    void put(std::string_view bytes) {
        if (!scratch_ && heldBack_.size() + bytes.size() <= kHeldBack) {
            heldBack_.append(bytes);
            return;
        }
        rewrite().write(bytes);
    }

    // The temporary file, made on first need with the old content kept so far and the bytes
    // held back.
    ReplacementFile& rewrite() {
        if (scratch_) return *scratch_;
        scratch_.emplace(target_.parent_path(), kGedcomTemporaryPrefix);
        std::vector<char> block(1 << 20);
        for (std::int64_t offset = 0; offset < kept_;) {
            const auto want = static_cast<std::size_t>(
                std::min<std::int64_t>(kept_ - offset, static_cast<std::int64_t>(block.size())));
            const std::size_t got = hostfd::readAt(fd_, block.data(), want, offset, target_);
            if (got != want) throwHostError(EIO, target_);  // the file shrank under us
            scratch_->write(std::string_view(block.data(), got));
            offset += static_cast<std::int64_t>(got);
        }
        scratch_->write(heldBack_);
        heldBack_.clear();
        return *scratch_;
    }

    int fd_;
    const std::filesystem::path& target_;
    std::int64_t kept_ = 0;  // bytes of the old file that start the new content
    std::string heldBack_;   // changed bytes after them, not yet written
    bool endOnly_ = false;   // they are the new end alone
    std::optional<ReplacementFile> scratch_;
    bool changedBesides_ = false;    // changed bytes came besides the tentative ones
    std::int64_t tentativeAt_ = 0;   // where in the new content the tentative bytes went
    std::size_t tentativeSize_ = 0;  // how many they were
};

}  // namespace

long long prepareGedcomAppend(const std::filesystem::path& file, std::size_t blockSize,
                              HeaderAddition addition, UniqueFd* newFile,
                              AppendFindings* findings) {
    const std::filesystem::path target = linkTarget(file);
    const UniqueFd opened = hostfd::openFile(target, O_RDWR);
    const int fd = opened.get();

    struct stat old {};
    if (::fstat(fd, &old) != 0) throwHostError(errno, target);
    if (!S_ISREG(old.st_mode))
        throw FileError(ErrorKind::AccessError, target.string(), "not a regular file");

    NewContent content(fd, target);
    const std::int64_t kept = keptLength(fd, static_cast<std::int64_t>(old.st_size), target);
    const long long last =
        scanGedcomLines(fd, kept, target, blockSize, content, addition, findings);
    // The file ends with the trailer while records are written to it: the old one where it
    // stands as written, else a new one.
    const std::string_view trailer = gedcom::kTrailer;
    std::string after(trailer.size(), '\0');
    after.resize(hostfd::readAt(fd, after.data(), after.size(), kept, target));
    if (after == trailer)
        content.same(after);
    else
        content.end(trailer);
    UniqueFd replaced = content.commit(old);
    if (newFile != nullptr) *newFile = std::move(replaced);
    return last;
}

}  // namespace gleaner
