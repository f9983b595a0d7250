#pragma once
// The layout of the work file TXTIN: records of 78 bytes, blank-padded text with no line
// end; record 1 is the top marker, the text's records follow, and the end marker is last.
#include <cstddef>
#include <string_view>

namespace gleaner {

inline constexpr const char* kWorkFileName = "TXTIN";
inline constexpr std::size_t kWorkRecordLength = 78;
inline constexpr std::string_view kTopMarker = "                        **  TOP OF FILE **";
inline constexpr std::string_view kEndMarker = "                         ** END OF FILE **";

}  // namespace gleaner
