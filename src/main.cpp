// GLEANER: copies genealogical data from a text file into a PAF family-records set or a
// GEDCOM file, one person at a time.
#include <cstdio>
#include <exception>
#include <string>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "app/app.hpp"
#include "app/command_line.hpp"
#include "app/exits.hpp"
#include "app/number_order.hpp"
#include "app/version.hpp"
#include "app/work_lock.hpp"
#include "console/terminal_console.hpp"
#include "paf/set_check.hpp"

int main(int argc, char** argv) {
    const gleaner::CommandLine line =
        gleaner::parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    switch (line.action) {
    case gleaner::CommandLine::Action::Help:
        std::fputs(gleaner::helpText().c_str(), stdout);
        return 0;
    case gleaner::CommandLine::Action::Version:
        std::printf("gleaner %s\n", std::string(gleaner::programVersion()).c_str());
        return 0;
    case gleaner::CommandLine::Action::Usage:
        std::fprintf(stderr, "gleaner: %s\n%sTry 'gleaner --help' for more information.\n",
                     line.problem.c_str(), gleaner::usageText().c_str());
        return 2;
    case gleaner::CommandLine::Action::Check: {
        const gleaner::SetCheck check = gleaner::checkPafSet(line.checkDirectory);
        for (const std::string& text : check.lines) std::puts(text.c_str());
        return static_cast<int>(check.health);
    }
    case gleaner::CommandLine::Action::Run: break;
    }

    std::error_code ec;
    const std::filesystem::path start = std::filesystem::current_path(ec);
    if (ec) {
        std::fprintf(stderr, "gleaner: cannot read the current directory: %s\n",
                     ec.message().c_str());
        return 1;
    }

    // One copy at a time in a folder: the work file stays locked for the whole run.
    std::optional<gleaner::WorkFolderLock> workLock;
    try {
        workLock = gleaner::WorkFolderLock::take(start / gleaner::kWorkFileName);
    } catch (const gleaner::FileError& error) {
        std::fprintf(stderr, "gleaner: cannot use the work file: %s\n", error.what());
        return 1;
    }
    if (!workLock) {
        std::fprintf(stderr,
                     "gleaner: another copy of GLEANER is working in this folder (its work file %s "
                     "is in use)\n",
                     gleaner::kWorkFileName);
        return 1;
    }

    int status = 0;
    std::string report;
    try {
        gleaner::TerminalConsole console;
        gleaner::App app(console, start);
        app.textEncoding = line.encoding;
        app.form.numberOrder = gleaner::chooseNumberOrder(line.dates);
        app.window.helpSettings = gleaner::numberOrderHelpLine(app.form.numberOrder);
        app.namedInput = line.textFile;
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
