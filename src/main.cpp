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
#include "text/text_decoding.hpp"

namespace {

constexpr const char* kUsage = "usage: gleaner [--encoding NAME] | --help | --version\n";

constexpr const char* kHelp =
    "usage: gleaner [--encoding NAME] | --help | --version\n"
    "\n"
    "GLEANER shows a text file in the lower half of an 80 x 25 terminal and a person form in\n"
    "the upper half. Mark text with B, the arrow keys and E, store it into a field with Enter,\n"
    "and file the person with F into a PAF 2.x family-records set or a GEDCOM file.\n"
    "Everything else is asked on screen. Press H in the text window for the keys.\n"
    "\n"
    "  --encoding NAME  the character set of the text file: utf-8, utf-16 (utf-16le, utf-16be),\n"
    "                   cp437, latin1, cp1252, or another name iconv knows. Without it a\n"
    "                   byte-order mark decides, else a valid UTF-8 text is read as UTF-8,\n"
    "                   else the text is taken in the PC set (code page 437).\n"
    "  --help           this text\n"
    "  --version        the version\n";

struct Options {
    std::string encoding;
    int exitNow = -1;  // 0 or more: leave at once with this status
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (argc == 2 && arg == "--help") {
            std::fputs(kHelp, stdout);
            return {{}, 0};
        }
        if (argc == 2 && arg == "--version") {
            std::puts("gleaner 1.3");
            return {{}, 0};
        }
        if (arg == "--encoding" && i + 1 < argc) {
            options.encoding = argv[++i];
        } else if (arg.starts_with("--encoding=")) {
            options.encoding = arg.substr(11);
        } else {
            std::fputs(kUsage, stderr);
            return {{}, 2};
        }
        if (!gleaner::isKnownEncoding(options.encoding)) {
            std::fprintf(stderr, "gleaner: unknown encoding %s; known are %s\n", options.encoding.c_str(),
                         std::string(gleaner::kEncodingNames).c_str());
            return {{}, 2};
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    if (options.exitNow >= 0) return options.exitNow;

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
        app.textEncoding = options.encoding;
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
