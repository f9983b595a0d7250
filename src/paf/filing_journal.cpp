#include "paf/filing_journal.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"
#include "files/replacement_file.hpp"
#include "paf/paf_error.hpp"
#include "paf/paf_set.hpp"

namespace gleaner {

namespace {

constexpr std::string_view kMagic = "GLJRNL02";
constexpr std::string_view kFirstMagic = "GLJRNL01";  // no sizes after, no writes
// Journals put aside (J4) are GLEANER.J01 to GLEANER.J99.
constexpr int kMostPutAside = 99;
// Far more than any filing overwrites; a larger file is not a journal of ours.
constexpr std::int64_t kMostJournalBytes = 1 << 24;

void putNumber(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads the journal's fields in order; every read past the end fails the whole parse.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool number(std::uint64_t& value, int width) {
        if (bytes_.size() - pos_ < static_cast<std::size_t>(width)) return false;
        value = 0;
        for (int i = 0; i < width; ++i) {
            value |= std::uint64_t{static_cast<unsigned char>(
                         bytes_[pos_ + static_cast<std::size_t>(i)])}
                     << (8 * i);
        }
        pos_ += static_cast<std::size_t>(width);
        return true;
    }
    bool text(std::string& out, std::uint64_t length) {
        if (bytes_.size() - pos_ < length) return false;
        out.assign(bytes_.substr(pos_, static_cast<std::size_t>(length)));
        pos_ += static_cast<std::size_t>(length);
        return true;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

bool takesBack(const Journal& journal) {
    return std::any_of(journal.begin(), journal.end(), [](const JournalFile& file) {
        return file.newSize >= 0 && file.newSize < file.size;
    });
}

const PafFileKind* pafFileKindNamed(std::string_view name) {
    for (const PafFileKind& kind : kPafFileKinds) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

std::uint64_t journalChecksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string journalBytes(const Journal& journal) {
    std::string out(kMagic);
    putNumber(out, journal.size(), 1);
    for (const JournalFile& file : journal) {
        putNumber(out, file.name.size(), 1);
        out += file.name;
        putNumber(out, static_cast<std::uint64_t>(file.size), 8);
        putNumber(out, static_cast<std::uint64_t>(file.newSize), 8);
        putNumber(out, file.regions.size(), 4);
        for (const JournalRegion& region : file.regions) {
            putNumber(out, static_cast<std::uint64_t>(region.offset), 8);
            putNumber(out, region.bytes.size(), 4);
            out += region.bytes;
        }
        putNumber(out, file.writes.size(), 4);
        for (const JournalWrite& write : file.writes) {
            putNumber(out, static_cast<std::uint64_t>(write.offset), 8);
            putNumber(out, static_cast<std::uint64_t>(write.length), 4);
            putNumber(out, write.checksum, 8);
        }
        putNumber(out, file.committed ? 1 : 0, 1);
        if (file.committed) {
            putNumber(out, static_cast<std::uint64_t>(file.committed->offset), 8);
            putNumber(out, file.committed->bytes.size(), 4);
            out += file.committed->bytes;
        }
    }
    putNumber(out, journalChecksum(out), 8);
    return out;
}

std::optional<Journal> parseJournal(std::string_view bytes) {
    if (bytes.size() < kMagic.size() + 8) return std::nullopt;
    const bool first = bytes.starts_with(kFirstMagic);
    if (!first && !bytes.starts_with(kMagic)) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - 8);
    Reader sum(bytes.substr(body.size()));
    std::uint64_t stored = 0;
    if (!sum.number(stored, 8) || stored != journalChecksum(body)) return std::nullopt;

    Reader in(body.substr(kMagic.size()));
    std::uint64_t files = 0;
    if (!in.number(files, 1)) return std::nullopt;
    Journal journal;
    for (std::uint64_t f = 0; f < files; ++f) {
        JournalFile file;
        std::uint64_t length = 0;
        std::uint64_t size = 0;
        std::uint64_t regions = 0;
        if (!in.number(length, 1) || !in.text(file.name, length) ||
            pafFileKindNamed(file.name) == nullptr || !in.number(size, 8) ||
            size > static_cast<std::uint64_t>(INT64_MAX)) {
            return std::nullopt;
        }
        file.size = static_cast<std::int64_t>(size);
        std::uint64_t newSize = 0;
        if (!first) {
            if (!in.number(newSize, 8) || newSize > static_cast<std::uint64_t>(INT64_MAX))
                return std::nullopt;
            file.newSize = static_cast<std::int64_t>(newSize);
        }
        if (!in.number(regions, 4)) return std::nullopt;
        for (std::uint64_t r = 0; r < regions; ++r) {
            JournalRegion region;
            std::uint64_t offset = 0;
            if (!in.number(offset, 8) || !in.number(length, 4) || !in.text(region.bytes, length) ||
                offset + length > size) {
                return std::nullopt;  // a region always lies within the old file
            }
            region.offset = static_cast<std::int64_t>(offset);
            file.regions.push_back(std::move(region));
        }
        std::uint64_t writes = 0;
        if (!first && !in.number(writes, 4)) return std::nullopt;
        for (std::uint64_t w = 0; w < writes; ++w) {
            std::uint64_t offset = 0;
            JournalWrite write;
            if (!in.number(offset, 8) || !in.number(length, 4) || !in.number(write.checksum, 8) ||
                offset + length > newSize) {
                return std::nullopt;  // a write always lies within the new file
            }
            write.offset = static_cast<std::int64_t>(offset);
            write.length = static_cast<std::int64_t>(length);
            file.writes.push_back(write);
        }
        std::uint64_t hasCommit = 0;
        if (!in.number(hasCommit, 1) || hasCommit > 1) return std::nullopt;
        if (hasCommit == 1) {
            JournalRegion commit;
            std::uint64_t offset = 0;
            if (!in.number(offset, 8) || offset > static_cast<std::uint64_t>(INT64_MAX) ||
                !in.number(length, 4) || !in.text(commit.bytes, length)) {
                return std::nullopt;
            }
            commit.offset = static_cast<std::int64_t>(offset);
            file.committed = std::move(commit);
        }
        journal.push_back(std::move(file));
    }
    if (!in.atEnd()) return std::nullopt;
    return journal;
}

void writeJournal(const PafFiles& files, const Journal& journal, SyncWrites sync) {
    ReplacementFile file(files.individuals.host.parent_path(), kPafTemporaryPrefix);
    file.write(journalBytes(journal));
    file.commit(files.journal, nullptr, sync);
}

void removeJournal(const PafFiles& files, SyncWrites sync) {
    const NamedPath& path = files.journal;
    if (::unlink(path.host.c_str()) != 0 && errno != ENOENT) throwHostError(errno, path);
    if (sync == SyncWrites::Yes) hostfd::syncDirectory(path.host.parent_path());
}

std::optional<Journal> readJournal(const PafFiles& files) {
    const NamedPath& path = files.journal;
    const int raw = ::open(path.host.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (raw < 0) {
        if (errno == ENOENT) return std::nullopt;
        throwHostError(errno, path);
    }
    UniqueFd fd(raw);
    const std::int64_t size = hostfd::sizeOf(fd.get(), path);
    if (size > kMostJournalBytes)
        throw setDamaged(path.shown, "it is too large for a journal of an interrupted filing");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(hostfd::readAt(fd.get(), bytes.data(), bytes.size(), 0, path));
    fd.close(path);
    std::optional<Journal> journal = parseJournal(bytes);
    if (!journal)
        throw setDamaged(path.shown, "the journal of an interrupted filing is unreadable");
    return journal;
}

bool commitFound(const JournalFile& file, std::string_view bytes) {
    if (!file.committed) return false;
    const auto offset = static_cast<std::size_t>(file.committed->offset);
    return offset <= bytes.size() &&
           bytes.substr(offset, file.committed->bytes.size()) == file.committed->bytes;
}

bool journalFits(const JournalFile& file, std::string_view bytes) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    // A take-back's journal cuts files back: its sizes after lie below those before.
    if (file.newSize < 0 || size < std::min(file.size, file.newSize) ||
        size > std::max(file.size, file.newSize)) {
        return false;
    }
    auto at = [&](std::int64_t offset, std::int64_t length) {
        return bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    };
    for (const JournalWrite& write : file.writes) {
        const std::int64_t held = std::clamp<std::int64_t>(size - write.offset, 0, write.length);
        const std::string_view now = held > 0 ? at(write.offset, held) : std::string_view();
        if (held == write.length && journalChecksum(now) == write.checksum) continue;  // as after
        if (write.offset >= file.size) {
            // Past the old end: not yet there, or there but not yet written.
            if (std::all_of(now.begin(), now.end(), [](char c) { return c == '\0'; })) continue;
            return false;
        }
        const auto before =
            std::find_if(file.regions.begin(), file.regions.end(),
                         [&](const JournalRegion& r) { return r.offset == write.offset; });
        if (before == file.regions.end() ||
            at(before->offset, static_cast<std::int64_t>(before->bytes.size())) != before->bytes) {
            return false;
        }
    }
    return true;
}

namespace {

// The bytes of the data file a journal entry names, as far as the filing can have written.
std::string bytesOf(const PafFiles& files, const JournalFile& entry) {
    const NamedPath& path = files.of(*pafFileKindNamed(entry.name));
    const UniqueFd fd = hostfd::openFile(path, O_RDONLY);
    const std::int64_t size = hostfd::sizeOf(fd.get(), path);
    // One byte past the size after the filing is enough to see a file larger than that.
    const std::int64_t most = std::max(entry.size, entry.newSize) + 1;
    std::string bytes(static_cast<std::size_t>(std::min(size, most)), '\0');
    bytes.resize(hostfd::readAt(fd.get(), bytes.data(), bytes.size(), 0, path));
    return bytes;
}

// Renames the journal to the first free GLEANER.Jnn, never over a file of that name.
std::string putAside(const PafFiles& files) {
    const std::filesystem::path& journal = files.journal.host;
    for (int n = 1; n <= kMostPutAside; ++n) {
        std::string name = std::string(kJournalName.substr(0, kJournalName.size() - 2)) +
                           (n < 10 ? "0" : "") + std::to_string(n);
        const std::filesystem::path aside = journal.parent_path() / name;
        if (::link(journal.c_str(), aside.c_str()) == 0) {
            if (::unlink(journal.c_str()) != 0) throwHostError(errno, files.journal);
            hostfd::syncDirectory(journal.parent_path());
            return name;
        }
        if (errno != EEXIST) throwHostError(errno, files.journal);
    }
    throwHostError(EEXIST, files.journal);
}

}  // namespace

PlayBack playBackJournal(const PafFiles& files) {
    const std::optional<Journal> journal = readJournal(files);
    if (!journal) return {};
    std::vector<std::string> found;
    bool fits = true;
    bool completed = false;
    for (const JournalFile& entry : *journal) {
        found.push_back(bytesOf(files, entry));
        fits = fits && journalFits(entry, found.back());
        completed = completed || commitFound(entry, found.back());
    }
    if (!fits) return {PlayBack::Outcome::PutAside, putAside(files)};
    if (completed) {
        removeJournal(files);
        return {PlayBack::Outcome::Completed, {}};
    }
    for (const JournalFile& entry : *journal) {
        const NamedPath& path = files.of(*pafFileKindNamed(entry.name));
        const UniqueFd fd = hostfd::openFile(path, O_RDWR);
        for (const JournalRegion& region : entry.regions)
            hostfd::writeAll(fd.get(), region.bytes, region.offset, path);
        hostfd::truncateTo(fd.get(), entry.size, path);
        hostfd::syncFile(fd.get(), path);
    }
    removeJournal(files);
    return {takesBack(*journal) ? PlayBack::Outcome::TakeBackUndone : PlayBack::Outcome::Undone,
            {}};
}

std::string restoredBytes(std::string bytes, const JournalFile& file) {
    bytes.resize(static_cast<std::size_t>(file.size), '\0');
    for (const JournalRegion& region : file.regions) {
        bytes.replace(static_cast<std::size_t>(region.offset), region.bytes.size(), region.bytes);
    }
    return bytes;
}

}  // namespace gleaner
