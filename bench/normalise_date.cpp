// Time to normalise one date, over a handful of the shapes dates are typed in and the forms
// of real records.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "normalise/date_normaliser.hpp"

namespace {

constexpr std::array<std::string_view, 12> kDates = {
    "12 Mar 1850",
    "March 12, 1850",
    "3/12/1850",
    "abt 1850",
    "BEFORE 1 JAN 1850",
    "12 Feb 1750/1",
    "1 Jan 1800 (bapt)",
    "infant",
    // Forms of real records that the rules alone misread.
    "Thursday, Sept. 3d, 1880",
    "le 20 septembre 1792",
    "the 3d day of Jany. 1750/1",
    "died July 12 1920 aged 14 months",
};

void normaliseTypicalDates(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gleaner::normaliseDate(kDates[next]));
        next = (next + 1) % kDates.size();
    }
}
BENCHMARK(normaliseTypicalDates);

void normaliseOneDate(benchmark::State& state) {
    const std::string_view date = kDates[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(gleaner::normaliseDate(date));
    state.SetLabel(std::string(date));
}
BENCHMARK(normaliseOneDate)->DenseRange(0, kDates.size() - 1);

// The longest text a field can hand over (200 characters), with no month name in it: every
// entry of the month table is searched for in the whole text.
void normaliseLongText(benchmark::State& state) {
    std::string text;
    while (text.size() < 200) text += "12 3/4-1850, ";
    text.resize(200);
    for (auto _ : state) benchmark::DoNotOptimize(gleaner::normaliseDate(text));
}
BENCHMARK(normaliseLongText);

}  // namespace

BENCHMARK_MAIN();
