// A console reporter that also keeps each benchmark's time per iteration, so
// that a program can print how its cases compare once they have all run.
// With repetitions the median stands for a benchmark; without, its one run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // The run name without the aggregate's suffix ("BM_Frame/2000/0").
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                runs_[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool usedMedians() const { return !medians_.empty(); }

    // The time of the benchmark whose name is `name` or starts with `name`
    // followed by '/' (names carry their arguments and options); 0 if none ran.
    double timeOf(const std::string& name) const {
        const auto& times = medians_.empty() ? runs_ : medians_;
        if (auto it = times.find(name); it != times.end()) return it->second;
        for (const auto& [run, time] : times) {
            if (run.size() > name.size() && run.compare(0, name.size(), name) == 0 && run[name.size()] == '/') {
                return time;
            }
        }
        return 0.0;
    }

    // a / b, or 0 when either did not run.
    double ratio(const std::string& a, const std::string& b) const {
        const double x = timeOf(a);
        const double y = timeOf(b);
        return x > 0 && y > 0 ? x / y : 0.0;
    }

    // Prints "a / b  N.NNx" when both ran.
    void printRatio(const std::string& a, const std::string& b) const {
        if (const double r = ratio(a, b); r > 0) std::printf("%-34s / %-34s %8.2fx\n", a.c_str(), b.c_str(), r);
    }

private:
    std::map<std::string, double> runs_;
    std::map<std::string, double> medians_;
};

// The main of a program whose benchmarks end with ratios: runs the
// benchmarks the command line asks for through a RatioReporter, then hands
// it to `report` (which prints what the program compares).
template <typename Report>
int runAndReport(int argc, char** argv, Report report) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(static_cast<const RatioReporter&>(reporter));
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
