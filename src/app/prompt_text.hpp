#pragma once
// The pieces every start-up and set-up prompt is made of.
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace gleaner {

// After the name of a file that another running copy holds locked.
inline constexpr std::string_view kInUseByAnotherCopy = " is in use by another copy of GLEANER";

// Prints the pieces in turn, switching between normal and bright colours; normal after.
void printAlternating(Screen& s, std::initializer_list<std::string_view> pieces,
                      bool brightFirst = false);
// Prints the text in bright colours; normal after.
void printBright(Screen& s, std::string_view text);
// Why the last answer could not be used, on a line of its own in bright colours, before the
// prompt asks again; the message is then emptied. Nothing when it is empty.
void printPromptMessage(Screen& s, std::string& message);
// Reads a typed answer, echoed in bright colours.
std::string readBrightLine(Console& console);
// Waits for one of the keys: capital letters stand for the letter in either case, any other
// character for itself. Every other key is ignored.
Key waitForOneOf(Console& console, std::string_view keys);

}  // namespace gleaner
