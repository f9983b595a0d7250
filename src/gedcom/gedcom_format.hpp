#pragma once
// The GEDCOM lines the program writes and looks for, in one place: the heads of the header,
// individual and note lines (level, tag and the blank before the value, as written), the
// character set declaration and the trailer. Every line ends in CR LF.
#include <string_view>

namespace gleaner::gedcom {

inline constexpr std::string_view kLineEnd = "\r\n";

// The header record.
inline constexpr std::string_view kHead = "0 HEAD";
inline constexpr std::string_view kSource = "1 SOUR ";
inline constexpr std::string_view kDestination = "1 DEST ";
inline constexpr std::string_view kFile = "1 FILE ";
inline constexpr std::string_view kDate = "1 DATE ";
// The character set line: its head as looked for in any letter case, and the declaration
// the program writes.
inline constexpr std::string_view kCharHead = "1 CHAR ";
inline constexpr std::string_view kUtf8Declaration = "1 CHAR UTF-8\r\n";

// An individual record: "0 @I<number>@ INDI", then its lines. The burial line keeps the
// blank after its tag that the other event lines have not.
inline constexpr std::string_view kIndividualStart = "0 @I";
inline constexpr std::string_view kIndividualEnd = "@ INDI";
inline constexpr std::string_view kIndividualTag = "INDI";
inline constexpr std::string_view kName = "1 NAME ";
inline constexpr std::string_view kSex = "1 SEX ";
inline constexpr std::string_view kTitle = "1 TITL ";
inline constexpr std::string_view kBirth = "1 BIRT";
inline constexpr std::string_view kChristening = "1 CHR";
inline constexpr std::string_view kDeath = "1 DEAT";
inline constexpr std::string_view kBurial = "1 BURI ";
inline constexpr std::string_view kEventDate = "2 DATE ";
inline constexpr std::string_view kEventPlace = "2 PLAC ";
inline constexpr std::string_view kNote = "1 NOTE ";
inline constexpr std::string_view kContinuation = "2 CONT ";

// Family and source records: "0 @F<number>@ FAM", "0 @S<number>@ SOUR".
inline constexpr std::string_view kFamilyStart = "0 @F";
inline constexpr std::string_view kFamilyTag = "@ FAM";
inline constexpr std::string_view kSourceStart = "0 @S";
inline constexpr std::string_view kSourceTag = "@ SOUR";

// A line that starts a record, and the trailer, with and without its line end.
inline constexpr std::string_view kRecordStart = "0 ";
inline constexpr std::string_view kTrailerLine = "0 TRLR";
inline constexpr std::string_view kTrailer = "0 TRLR\r\n";

}  // namespace gleaner::gedcom
