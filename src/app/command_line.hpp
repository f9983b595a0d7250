#pragma once
// The command line: GNU-style long options and at most one text file. Each option is one
// row of the table in command_line.cpp (its name, its value's name, its help line and what it
// sets here), so adding an option is adding a row and, if it carries a value, a member.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "normalise/date_normaliser.hpp"

namespace gleaner {

struct CommandLine {
    enum class Action { Run, Help, Version, Usage, Check };

    Action action = Action::Run;
    std::optional<std::string> textFile;  // taken at the input-file prompt as if typed
    std::string encoding;                 // the text file's character set; empty: found out
    std::string checkDirectory;           // --check DIR: the PAF set to report on, for Check
    std::optional<NumberOrder> dates;     // --dates: the order of numbers; none: the locale's
    std::string problem;                  // why the arguments were refused, for Usage
};

// Reads the arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string_view>& args);

// The one-line synopsis, and the whole --help text with every option.
std::string usageText();
std::string helpText();

}  // namespace gleaner
