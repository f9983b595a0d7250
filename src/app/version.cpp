#include "app/version.hpp"

namespace gleaner {

std::string_view programVersion() { return GLEANER_VERSION; }

}  // namespace gleaner
