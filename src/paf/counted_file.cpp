#include "paf/counted_file.hpp"

#include "files/record_file.hpp"
#include "paf/paf_error.hpp"
#include "paf/paf_header.hpp"

namespace gleaner {

CountedFile readCountedFile(const NamedPath& file, std::size_t recordLength,
                            const CountRule& rule) {
    RecordFile in(file, recordLength, RecordFile::Mode::ReadOnly);
    CountedFile result{in.read(1), 0};
    const std::int64_t bytes = in.byteLength();
    in.close();

    const std::string& name = file.shown;
    const std::string what(rule.what);
    const paf::CountField& field = rule.field;
    const std::optional<std::int64_t> count = headerCount(result.header, field.first, field.last);
    if (!count) throw setDamaged(name, "the " + what + " count is not a number");
    if (*count > field.most) {
        throw setDamaged(name,
                         "the " + what + " count " + std::to_string(*count) + " is out of range");
    }
    const std::int64_t records = field.recordsPerCount * *count + field.recordsBesides;
    if (bytes / static_cast<std::int64_t>(recordLength) < records) {
        throw setDamaged(name, "the " + what + " count " + std::to_string(*count) +
                                   " lies beyond the end of the file");
    }
    // More than the count covers is damage, or the remains of a filing cut short, which the
    // journal puts right before anything reads the set.
    const auto expected = records * static_cast<std::int64_t>(recordLength);
    if (bytes > expected) {
        const std::int64_t held = ((bytes + static_cast<std::int64_t>(recordLength) - 1) /
                                       static_cast<std::int64_t>(recordLength) -
                                   field.recordsBesides + field.recordsPerCount - 1) /
                                  field.recordsPerCount;
        throw setDamaged(name, "the " + what + " count says " + std::to_string(*count) +
                                   " but the file holds " + std::to_string(held));
    }
    result.count = *count;
    return result;
}

}  // namespace gleaner
