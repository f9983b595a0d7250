#pragma once
// A console reporter that sets each benchmark beside its anchor: it keeps the real time of
// every repetition, shows only the aggregates of repeated benchmarks, and at the end prints
// for each pair the ratio of the medians with its spread (the lowest and highest ratio that
// any two repetitions give) and the ratio of the fastest runs, so the machine's noise is in
// the figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace gleaner::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string measured;  // benchmark names, as shown (without the repetition suffix)
        std::string anchor;
        std::string aim;  // printed after the figures, e.g. "the aim is at most 1.4"
    };

    void compare(Pair pair) { pairs_.push_back(std::move(pair)); }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[nameOf(run)].push_back(run.GetAdjustedRealTime());
            if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Pair& pair : pairs_) {
            const auto measured = times_.find(pair.measured);
            const auto anchor = times_.find(pair.anchor);
            if (measured == times_.end() || anchor == times_.end()) continue;
            const auto [mLow, mHigh] =
                std::minmax_element(measured->second.begin(), measured->second.end());
            const auto [aLow, aHigh] =
                std::minmax_element(anchor->second.begin(), anchor->second.end());
            std::printf(
                "%s / %s: %.2f (%.2f to %.2f over %zu and %zu runs; fastest against fastest "
                "%.2f)%s%s\n",
                pair.measured.c_str(), pair.anchor.c_str(),
                median(measured->second) / median(anchor->second), *mLow / *aHigh, *mHigh / *aLow,
                measured->second.size(), anchor->second.size(), *mLow / *aLow,
                pair.aim.empty() ? "" : "; ", pair.aim.c_str());
        }
        std::fflush(stdout);
    }

private:
    static std::string nameOf(const Run& run) {
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        return name;
    }
    static double median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }

    std::vector<Pair> pairs_;
    std::map<std::string, std::vector<double>> times_;
};

}  // namespace gleaner::bench
