// GLEANER: copies genealogical data from a text file into a PAF family-records set or a
// GEDCOM file, one person at a time.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <filesystem>
#include <string_view>

#include "app/app.hpp"
#include "console/terminal_console.hpp"

namespace {

constexpr const char* kUsage = "usage: gleaner [--help | --version]\n";

constexpr const char* kHelp =
    "usage: gleaner [--help | --version]\n"
    "\n"
    "GLEANER shows a text file in the lower half of an 80 x 25 terminal and a person form in\n"
    "the upper half. Mark text with B, the arrow keys and E, store it into a field with Enter,\n"
    "and file the person with F into a PAF 2.x family-records set or a GEDCOM file.\n"
    "Everything else is asked on screen. Press H in the text window for the keys.\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view arg = argv[1];
        if (argc == 2 && arg == "--help") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (argc == 2 && arg == "--version") {
            std::puts("gleaner 1.3");
            return 0;
        }
        std::fputs(kUsage, stderr);
        return 2;
    }

    std::error_code ec;
    const std::filesystem::path start = std::filesystem::current_path(ec);
    if (ec) {
        std::fprintf(stderr, "gleaner: cannot read the current directory: %s\n", ec.message().c_str());
        return 1;
    }

    int status = 0;
    std::string report;
    try {
        gleaner::TerminalConsole console;
        gleaner::App app(console, start);
        status = gleaner::runProgram(app);
        console.shutDown();
        if (app.fatal) report = gleaner::fatalReport(*app.fatal);
    } catch (const std::exception& error) {
        // No terminal, or a failure nothing else caught: the console is gone by now, so the
        // terminal is back to normal and the reason can be printed.
        report = std::string("gleaner: ") + error.what();
        status = 1;
    }
    if (!report.empty()) std::fprintf(stderr, "%s\n", report.c_str());
    return status;
}
