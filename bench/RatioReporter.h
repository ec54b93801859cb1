// A console reporter that also keeps each benchmark's time per iteration, so
// that a program can print how its cases compare once they have all run.
// With repetitions the median stands for a benchmark, or its least time when
// the benchmark computes the "min" statistic (leastOfRuns below: on a shared
// machine the least of several runs is the steadiest figure of fixed work);
// without repetitions, its one run.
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
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                minimums_[name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                runs_[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool usedMedians() const { return !medians_.empty(); }
    bool usedMinimums() const { return !minimums_.empty(); }
    // How the figures were taken, for a heading: " (least of the runs)", " (medians)" or nothing.
    const char* figuresNote() const {
        return usedMinimums() ? " (least of the runs)" : usedMedians() ? " (medians)" : "";
    }

    // The time of the benchmark whose name is `name` or starts with `name`
    // followed by '/' (names carry their arguments and options); 0 if none ran.
    // A benchmark with repetitions stands by its least time when it has one,
    // else its median.
    double timeOf(const std::string& name) const {
        for (const auto* times : {&minimums_, &medians_, &runs_}) {
            if (const double t = find(*times, name); t > 0) return t;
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
    static double find(const std::map<std::string, double>& times, const std::string& name) {
        if (auto it = times.find(name); it != times.end()) return it->second;
        for (const auto& [run, time] : times) {
            if (run.size() > name.size() && run.compare(0, name.size(), name) == 0 && run[name.size()] == '/') {
                return time;
            }
        }
        return 0.0;
    }

    std::map<std::string, double> runs_;
    std::map<std::string, double> medians_;
    std::map<std::string, double> minimums_;
};

// The least of a benchmark's repetitions, for ComputeStatistics("min", leastOfRuns).
inline double leastOfRuns(const std::vector<double>& v) {
    double least = v.empty() ? 0.0 : v.front();
    for (double x : v) least = x < least ? x : least;
    return least;
}

// The main of a program whose benchmarks end with ratios: runs the
// benchmarks the command line asks for through a RatioReporter, then hands
// it to `report` (which prints what the program compares). `defaults` are
// flags read before the command line's own (which override them).
template <typename Report>
int runAndReport(int argc, char** argv, Report report, std::vector<std::string> defaults = {}) {
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + (argc > 0 ? 1 : 0), defaults.size(), nullptr);
    for (std::size_t i = 0; i < defaults.size(); ++i) args[(argc > 0 ? 1 : 0) + i] = defaults[i].data();
    args.push_back(nullptr);
    argc = static_cast<int>(args.size() - 1);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(static_cast<const RatioReporter&>(reporter));
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
