// Time to handle one key in the text window, the screen update included: the key goes through
// the program's own steps (runStep) with a scripted console, over a loaded text of 200,000
// lines, from the key read to the cursor put back on the screen.
//
//   PgDn, PgUp   a new page of twelve records
//   Down         on row 24: one record scrolled in at the bottom
//   Up           on row 13: the window drawn again one record earlier
//   Right        the cursor moved within the page
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "app/app.hpp"
#include "support/temp_dir.hpp"
#include "support/scripted_console.hpp"
#include "text/text_window.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kLines = 200'000;

// The program from load and show to the text window's key loop, over a generated text.
class LoadedProgram {
public:
    LoadedProgram() {
        {
            std::ofstream text(scratch_.path() / "TEXT.TXT", std::ios::binary);
            for (int i = 1; i <= kLines; ++i) {
                text << "Line " << i << ": John Smith, born 12 Mar 1850, son of William and Mary"
                     << std::string(static_cast<std::size_t>(i % 20), '.') << "\r\n";
            }
        }
        app_.inputName = "TEXT.TXT";
        step_ = gleaner::Step{gleaner::StepId::LoadAndShow};
        settle();
    }

    // One key, through every step it causes, until the key loop waits again.
    void press(gleaner::Key key) {
        console_.press(key);
        step_ = gleaner::runStep(app_, step_);
        settle();
    }

    // The page that starts at `record`, drawn as the program draws it, with the cursor on
    // `row`.
    void showPageAt(std::int64_t record, int row) {
        console_.screen().clearWindow();
        app_.window.nextRecord = record;
        step_ = gleaner::runStep(app_, gleaner::Step{gleaner::StepId::FillTextWindow});
        for (int r = gleaner::kTextFirstRow; r < row; ++r) press(gleaner::kDown);
    }

    const gleaner::TextWindowState& window() const { return app_.window; }
    std::int64_t records() const { return app_.work.workFileRecords(); }
    bool atEnd() const { return app_.work.atEnd(); }

private:
    void settle() {
        while (step_.id != gleaner::StepId::TextKeyLoop) step_ = gleaner::runStep(app_, step_);
    }

    gleaner::testing::TempDir scratch_;
    gleaner::ScriptedConsole console_;
    gleaner::App app_{console_, scratch_.path()};
    gleaner::Step step_{gleaner::StepId::TitleScreen};
};

void pageDown(benchmark::State& state) {
    LoadedProgram program;
    for (auto _ : state) {
        if (program.window().nextRecord >= program.records()) {
            state.PauseTiming();
            program.showPageAt(2, gleaner::kTextFirstRow);
            state.ResumeTiming();
        }
        program.press(gleaner::kPgDn);
    }
}
BENCHMARK(pageDown);

// Presses the key on the top row from the last page back towards the first, starting over at
// the last page when the first is reached.
void backFromTheLastPage(benchmark::State& state, gleaner::Key key) {
    LoadedProgram program;
    const std::int64_t lastPage = program.records() - gleaner::kPageLength;
    program.showPageAt(lastPage, gleaner::kTextFirstRow);
    for (auto _ : state) {
        if (program.window().nextRecord == gleaner::kPageLength + 1) {
            state.PauseTiming();
            program.showPageAt(lastPage, gleaner::kTextFirstRow);
            state.ResumeTiming();
        }
        program.press(key);
    }
}

void pageUp(benchmark::State& state) { backFromTheLastPage(state, gleaner::kPgUp); }
BENCHMARK(pageUp);

void downScrollsOneLine(benchmark::State& state) {
    LoadedProgram program;
    program.showPageAt(2, gleaner::kTextLastRow);
    for (auto _ : state) {
        if (program.atEnd()) {
            state.PauseTiming();
            program.showPageAt(2, gleaner::kTextLastRow);
            state.ResumeTiming();
        }
        program.press(gleaner::kDown);
    }
}
BENCHMARK(downScrollsOneLine);

void upScrollsOneLine(benchmark::State& state) { backFromTheLastPage(state, gleaner::kUp); }
BENCHMARK(upScrollsOneLine);

void rightWithinThePage(benchmark::State& state) {
    LoadedProgram program;
    for (auto _ : state) {
        // Right on column 80 stays there: a Home now and then keeps the cursor moving.
        program.press(program.window().column < 80 ? gleaner::kRight : gleaner::kHome);
    }
}
BENCHMARK(rightWithinThePage);

}  // namespace

BENCHMARK_MAIN();
