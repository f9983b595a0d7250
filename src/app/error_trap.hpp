#pragma once
// The error trap: one catch around the loop at the top, and where the program goes on after
// a file error, by the place it arose and its kind.
#include "app/app.hpp"

namespace gleaner {

Step routeError(App& app, const FileError& error);

}  // namespace gleaner
