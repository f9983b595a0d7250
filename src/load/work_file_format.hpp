#pragma once
// The layouts of the work file TXTIN. Record 1 is the top marker, the text's records follow,
// and the end marker is last; a record holds 78 cells of text, blank-padded, with no line end.
//   Pc:      a record is 78 bytes, a PC character (code page 437) a byte. A text whose every
//            character the PC set holds (ASCII, a DOS text) is kept this way.
//   Unicode: a record is its characters in UTF-8, without padding and without the right
//            halves of wide characters, reached through the entries of its chunk and the
//            directory at the end of the file (unicode_chunks.hpp; doc/file-formats.md draws
//            it). Its cells: a character a cell, a character of double width two, the second
//            kRightHalfCell; a wide character may start in cell 78, its right half then lies
//            beyond the record.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gleaner {

enum class WorkLayout : std::uint8_t { Pc, Unicode };

inline constexpr const char* kWorkFileName = "TXTIN";
inline constexpr std::size_t kWorkRecordLength = 78;  // cells of a record
inline constexpr char32_t kRightHalfCell = 0x110000;
inline constexpr std::string_view kTopMarker = "                        **  TOP OF FILE **";
inline constexpr std::string_view kEndMarker = "                         ** END OF FILE **";

}  // namespace gleaner
