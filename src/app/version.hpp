#pragma once
// The program's version, as the build's project() gives it: the one place it is written.
#include <string_view>

namespace gleaner {

std::string_view programVersion();

}  // namespace gleaner
