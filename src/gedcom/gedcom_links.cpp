#include "gedcom/gedcom_links.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>

#include "files/file_error.hpp"
#include "files/host_fd.hpp"
#include "files/replacement_file.hpp"
#include "gedcom/gedcom_append.hpp"
#include "gedcom/gedcom_family.hpp"
#include "gedcom/gedcom_format.hpp"
#include "normalise/numbers.hpp"

namespace gleaner {

namespace {

constexpr std::size_t kBlock = 1 << 20;

// What the completion needs of a person or family record.
struct RecordLinks {
    std::int64_t end = 0;
    std::string sex;
    std::vector<Link> links;  // as the record holds them
};

// "@I12@" or "@F3@" behind a tag: the number, or 0 when the pointer is not of that kind.
long long pointerNumber(std::string_view value, char kind) {
    if (value.size() < 4 || value[0] != '@' || value[1] != kind || value.back() != '@') return 0;
    return std::max(0LL, wholeNumberOfText(value.substr(2, value.size() - 3)));
}

bool has(const RecordLinks& record, const Link& link) {
    return std::ranges::find(record.links, link) != record.links.end();
}

}  // namespace

UniqueFd insertGedcomLinks(const std::filesystem::path& file,
                           const std::vector<MissingLinks>& missing) {
    const std::filesystem::path target = linkTarget(file);
    const UniqueFd fd = hostfd::openFile(target, O_RDONLY);
    struct stat old {};
    if (::fstat(fd.get(), &old) != 0) throwHostError(errno, target);
    ReplacementFile replacement(target.parent_path(), kGedcomTemporaryPrefix);
    std::vector<char> block(kBlock);
    std::int64_t offset = 0;
    std::string last;  // the last bytes copied, to see whether the file ends with the trailer
    auto copyTo = [&](std::int64_t end) {
        while (offset < end) {
            const auto want =
                static_cast<std::size_t>(std::min<std::int64_t>(end - offset, kBlock));
            const std::size_t got = hostfd::readAt(fd.get(), block.data(), want, offset, target);
            if (got != want) throwHostError(EIO, target);  // the file shrank under us
            replacement.write(std::string_view(block.data(), got));
            last = std::string_view(block.data(), got)
                       .substr(got - std::min(got, gedcom::kTrailer.size()));
            offset += static_cast<std::int64_t>(got);
        }
    };
    for (const MissingLinks& record : missing) {
        copyTo(record.recordEnd);
        std::string lines;
        for (const Link& link : record.links) appendGedcomLink(lines, link);
        replacement.write(lines);  // pointers are ASCII in every set the file can hold
        last = lines;
    }
    copyTo(static_cast<std::int64_t>(old.st_size));
    if (!std::string_view(last).ends_with(gedcom::kTrailer)) replacement.write(gedcom::kTrailer);
    return replacement.commit(target, &old);
}

std::vector<MissingLinks> missingGedcomLinks(const std::filesystem::path& file) {
    const UniqueFd fd = hostfd::openFile(file, O_RDONLY);
    std::map<long long, RecordLinks> persons, families;
    RecordLinks* current = nullptr;
    bool inFamily = false;

    auto see = [&](std::string_view line, std::int64_t end) {
        if (line.starts_with(gedcom::kRecordStart)) {
            current = nullptr;
            if (line.starts_with(gedcom::kIndividualStart) &&
                line.ends_with(gedcom::kIndividualEnd)) {
                current = &persons[wholeNumberOfText(line.substr(gedcom::kIndividualStart.size()))];
                inFamily = false;
            } else if (line.starts_with(gedcom::kFamilyStart) &&
                       line.ends_with(gedcom::kFamilyTag)) {
                current = &families[wholeNumberOfText(line.substr(gedcom::kFamilyStart.size()))];
                inFamily = true;
            }
        }
        if (current == nullptr) return;
        current->end = end;
        if (!line.starts_with("1 ") || line.size() < 7) return;
        const std::string_view tag = line.substr(2, 4), value = line.substr(7);
        static constexpr std::pair<std::string_view, LinkKind> kTags[] = {
            {"FAMS", LinkKind::SpouseIn},
            {"FAMC", LinkKind::ChildIn},
            {"HUSB", LinkKind::Husband},
            {"WIFE", LinkKind::Wife},
            {"CHIL", LinkKind::Child}};
        if (!inFamily && tag == "SEX ") current->sex = std::string(line.substr(6, 1));
        for (const auto& [name, kind] : kTags) {
            if (tag != name) continue;
            const bool toFamily = kind == LinkKind::SpouseIn || kind == LinkKind::ChildIn;
            if (toFamily == inFamily) return;  // a person's tag in a family, or the other way
            if (const long long number = pointerNumber(value, toFamily ? 'F' : 'I'))
                current->links.push_back({kind, number});
        }
    };

    std::vector<char> block(kBlock);
    std::string line;
    for (std::int64_t offset = 0;;) {
        const std::size_t got = hostfd::readAt(fd.get(), block.data(), block.size(), offset, file);
        if (got == 0) break;
        for (std::size_t i = 0; i < got; ++i) {
            if (block[i] != '\n') {
                line += block[i];
                continue;
            }
            if (!line.empty() && line.back() == '\r') line.pop_back();
            see(line, offset + static_cast<std::int64_t>(i) + 1);
            line.clear();
        }
        offset += static_cast<std::int64_t>(got);
    }

    std::map<std::int64_t, std::vector<Link>> lacking;  // by the end of the record that lacks them
    auto need = [&](RecordLinks& record, const Link& link) {
        if (has(record, link)) return;
        record.links.push_back(link);
        lacking[record.end].push_back(link);
    };
    for (auto& [number, person] : persons) {
        for (const Link& link : person.links) {
            const auto family = families.find(link.number);
            if (family == families.end()) continue;
            if (link.kind == LinkKind::ChildIn) {
                need(family->second, {LinkKind::Child, number});
                continue;
            }
            const Link husband{LinkKind::Husband, number}, wife{LinkKind::Wife, number};
            if (has(family->second, husband) || has(family->second, wife)) continue;
            const bool husbandTaken = std::ranges::any_of(
                family->second.links, [](const Link& l) { return l.kind == LinkKind::Husband; });
            need(family->second,
                 person.sex == "F" || (person.sex != "M" && husbandTaken) ? wife : husband);
        }
    }
    for (auto& [number, family] : families) {
        for (const Link& link : family.links) {
            const auto person = persons.find(link.number);
            if (person == persons.end()) continue;
            need(person->second,
                 {link.kind == LinkKind::Child ? LinkKind::ChildIn : LinkKind::SpouseIn, number});
        }
    }
    std::vector<MissingLinks> out;
    out.reserve(lacking.size());
    for (auto& [end, links] : lacking) out.push_back({end, std::move(links)});
    return out;
}

}  // namespace gleaner
