#include "app/command_line.hpp"

#include <algorithm>
#include <utility>

#include "app/number_order.hpp"
#include "load/text_decoding.hpp"

namespace gleaner {

namespace {

using Action = CommandLine::Action;

struct Option {
    std::string_view name;       // written after "--"
    std::string_view valueName;  // empty when the option takes no value
    std::string_view help;       // its lines, separated by line ends
    // Takes the option in; returns why its value is refused, or nothing.
    std::string (*apply)(CommandLine& line, std::string_view value);
};

constexpr Option kOptions[] = {
    {"encoding", "NAME",
     "the character set of the text file: utf-8, utf-16 (utf-16le, utf-16be),\n"
     "cp437, latin1, cp1252, or another name iconv knows. Without it a\n"
     "byte-order mark decides, else a valid UTF-8 text is read as UTF-8,\n"
     "else the text is taken in the PC set (code page 437).",
     [](CommandLine& line, std::string_view value) {
         if (!isKnownEncoding(value))
             return "unknown encoding " + std::string(value) + "; known are " +
                    std::string(kEncodingNames);
         line.encoding = std::string(value);
         return std::string();
     }},
    {"dates", "ORDER",
     "how a date of numbers alone is read when its first two numbers could\n"
     "each be the month: mdy, month first (01/12/1850 is 12 January), or dmy,\n"
     "day first (1 December). Without it the locale's date format (LC_TIME)\n"
     "decides: day first where its day comes before its month, else month first.",
     [](CommandLine& line, std::string_view value) {
         line.dates = numberOrderNamed(value);
         if (!line.dates)
             return "unknown date order " + std::string(value) + "; known are mdy and dmy";
         return std::string();
     }},
    {"check", "DIR",
     "read the PAF set in DIR without changing it and report on it: the\n"
     "counts against the file sizes, the name tree, the individual records'\n"
     "links, the note chains, a journal of a filing cut short. Exit status 0\n"
     "when the set is sound, 1 when it is damaged, 2 when it cannot be read.",
     [](CommandLine& line, std::string_view value) {
         line.action = Action::Check;
         line.checkDirectory = std::string(value);
         return std::string();
     }},
    {"help", "", "show this help and leave",
     [](CommandLine& line, std::string_view) {
         line.action = Action::Help;
         return std::string();
     }},
    {"version", "", "show the version and leave",
     [](CommandLine& line, std::string_view) {
         line.action = Action::Version;
         return std::string();
     }},
};

constexpr std::string_view kAbout =
    "GLEANER shows a text file in the lower half of an 80 x 25 terminal and a person form in\n"
    "the upper half. Mark text with B, the arrow keys and E, store it into a field with Enter,\n"
    "and file the person with F into a PAF 2.x family-records set or a GEDCOM file.\n"
    "Everything else is asked on screen. Press H in the text window for the keys.\n"
    "\n"
    "With TEXTFILE the input-file prompt takes that name as if it had been typed.\n";

// The option a name stands for: the option of that exact name, or the only one it begins.
const Option* findOption(std::string_view name, std::string& problem) {
    const Option* found = nullptr;
    for (const Option& option : kOptions) {
        if (option.name == name) return &option;
        if (!option.name.starts_with(name)) continue;
        if (found != nullptr) {
            problem = "option '--" + std::string(name) + "' is ambiguous";
            return nullptr;
        }
        found = &option;
    }
    if (found == nullptr) problem = "unrecognised option '--" + std::string(name) + "'";
    return found;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    auto refuse = [&line](std::string problem) {
        line.action = Action::Usage;
        line.problem = std::move(problem);
        return line;
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && arg.starts_with("--")) {
            const std::string_view body = arg.substr(2);
            const std::size_t equals = body.find('=');
            const std::string_view name = body.substr(0, equals);
            std::string problem;
            const Option* option = findOption(name, problem);
            if (option == nullptr) return refuse(problem);
            const std::string spelled = "'--" + std::string(option->name) + "'";
            std::string_view value;
            if (option->valueName.empty()) {
                if (equals != std::string_view::npos)
                    return refuse("option " + spelled + " takes no value");
            } else if (equals != std::string_view::npos) {
                value = body.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return refuse("option " + spelled + " needs a value");
            }
            if (std::string refused = option->apply(line, value); !refused.empty())
                return refuse(std::move(refused));
            continue;
        }
        if (!optionsEnded && arg.size() > 1 && arg.front() == '-')
            return refuse("unrecognised option '" + std::string(arg) + "'");
        if (line.textFile) return refuse("only one text file can be named");
        line.textFile = std::string(arg);
    }
    return line;
}

std::string usageText() { return "usage: gleaner [OPTION]... [TEXTFILE]\n"; }

std::string helpText() {
    auto spelled = [](const Option& option) {
        std::string text = "--" + std::string(option.name);
        if (!option.valueName.empty()) text += " " + std::string(option.valueName);
        return text;
    };
    std::size_t width = 0;
    for (const Option& option : kOptions) width = std::max(width, spelled(option).size());

    std::string text = usageText() + "\n" + std::string(kAbout) + "\nOptions:\n";
    const std::string indent(width + 4, ' ');
    for (const Option& option : kOptions) {
        std::string entry = "  " + spelled(option);
        entry.resize(indent.size(), ' ');
        for (const char c : option.help) entry += c == '\n' ? "\n" + indent : std::string(1, c);
        text += entry + "\n";
    }
    return text;
}

}  // namespace gleaner
