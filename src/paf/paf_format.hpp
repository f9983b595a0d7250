#pragma once
// The layout of a PAF 2.x data-file set, in one place: the six files and their record lengths,
// the header text of record 1 with its count field, the individual record, the name node, the
// note blocks and the records a new set starts with. Positions count bytes from 1, as the
// records are drawn in doc/file-formats.md.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gleaner::paf {

// One data file of the set: its name as the program writes it and its record length.
struct FileKind {
    std::string_view name;
    std::size_t recordLength;
};

inline constexpr FileKind kIndividualFile{"INDIV2.DAT", 92};
inline constexpr FileKind kMarriageFile{"MARR2.DAT", 28};
inline constexpr FileKind kNameFile{"NAME2.DAT", 21};
inline constexpr FileKind kNotesFile{"NOTES2.DAT", 128};
inline constexpr FileKind kNameAddFile{"NAMADD2.DAT", 64};
inline constexpr FileKind kReportTitleFile{"REPTITL2.DAT", 92};

// In the order a new set is created.
inline constexpr std::array<FileKind, 6> kFileKinds{
    kIndividualFile, kMarriageFile, kNameFile, kNotesFile, kNameAddFile, kReportTitleFile};

// Record 1 of every file begins with a 21-byte header text: the record count as decimal text
// after one blank, then a second number that is always " 0" (its "0" at byte 12).
inline constexpr std::size_t kHeaderTextLength = 21;
inline constexpr std::size_t kHeaderZeroPosition = 12;

// Where a file's count stands in record 1 (bytes first..last) and what it covers: a count c
// covers records up to recordsPerCount * c + recordsBesides.
struct CountField {
    std::size_t first, last;
    std::int64_t most;
    std::int64_t recordsPerCount;
    std::int64_t recordsBesides;
};

// The highest number any 16-bit node or block number can take.
inline constexpr int kMaxSixteenBit = 32767;

// INDIV2.DAT: individual k is record k + 1.
inline constexpr CountField kIndividualCount{1, 10, 999'999'999, 1, 1};
// NAME2.DAT: node n is record n + 1; node 1, the root, holds "NAME".
inline constexpr CountField kNameCount{2, 11, kMaxSixteenBit, 1, 1};
// NOTES2.DAT: block b is records 2b + 1 and 2b + 2; block 0 is unused.
inline constexpr CountField kNoteBlockCount{2, 11, kMaxSixteenBit, 2, 2};
inline constexpr std::int64_t kRecordsPerNoteBlock = 2;

// The individual record: 16-bit name node numbers, 4-byte packed dates, the sex letter and
// the note link.
namespace individual {
inline constexpr std::size_t kSurname = 1;
inline constexpr std::size_t kGiven1 = 3;
inline constexpr std::size_t kGiven2 = 5;
inline constexpr std::size_t kGiven3 = 7;
inline constexpr std::size_t kTitle = 9;
inline constexpr std::size_t kSex = 11;
inline constexpr std::size_t kBirthDate = 12;
inline constexpr std::size_t kBirthPlace1 = 16;
inline constexpr std::size_t kBirthPlace2 = 18;
inline constexpr std::size_t kBirthPlace3 = 20;
inline constexpr std::size_t kBirthPlace4 = 22;
inline constexpr std::size_t kChristeningDate = 24;
inline constexpr std::size_t kDeathDate = 36;
inline constexpr std::size_t kDeathPlace1 = 40;
inline constexpr std::size_t kDeathPlace2 = 42;
inline constexpr std::size_t kDeathPlace3 = 44;
inline constexpr std::size_t kDeathPlace4 = 46;
inline constexpr std::size_t kBurialDate = 48;
inline constexpr std::size_t kNoteLink = 91;
inline constexpr std::size_t kDateLength = 4;
// Every name node field, in the order above.
inline constexpr std::array<std::size_t, 13> kNameNodes{
    kSurname,     kGiven1,      kGiven2,      kGiven3,      kTitle,
    kBirthPlace1, kBirthPlace2, kBirthPlace3, kBirthPlace4, kDeathPlace1,
    kDeathPlace2, kDeathPlace3, kDeathPlace4};
}  // namespace individual

// The name node: left link, the text (NUL-padded), right link.
namespace name_node {
inline constexpr std::size_t kLeft = 1;
inline constexpr std::size_t kText = 3;
inline constexpr std::size_t kTextLength = 17;
inline constexpr std::size_t kRight = 20;
inline constexpr std::string_view kRootText = "NAME";
}  // namespace name_node

// A note block: two records; the first begins with the 16-bit link to a continuing block.
// Note text is wrapped at 77 characters a line; a line break is two NUL bytes.
namespace note_block {
inline constexpr std::size_t kLink = 1;
inline constexpr std::size_t kLinkLength = 2;
inline constexpr std::size_t kLineWidth = 77;
inline constexpr std::size_t kLineBreakLength = 2;
}  // namespace note_block

// The records of a new set: NAMADD2.DAT holds seven, REPTITL2.DAT two, with the titles'
// fixed fields and the two flag bytes of record 2.
inline constexpr std::size_t kNewNameAddRecords = 7;
namespace report_title {
inline constexpr std::size_t kBlank = 22;
inline constexpr std::size_t kDateField = 33;
inline constexpr std::size_t kDateFieldLength = 30;
inline constexpr char kDateFill = 'd';
inline constexpr std::size_t kTitleField = 63;
inline constexpr std::size_t kTitleFieldLength = 30;
inline constexpr std::size_t kFlag1 = 85;
inline constexpr std::size_t kFlag2 = 89;
}  // namespace report_title

}  // namespace gleaner::paf
