#pragma once
// Benchmarks whose figures are printed as ratios against an anchor measured in the same run. A single
// repetition on a noisy machine says little, and families run one after the other drift apart, so
// unless the command line says otherwise every benchmark runs five times, interleaved at random, and
// each ratio is taken between medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Seconds per iteration.
struct Times {
    double real = 0, cpu = 0;
};

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) continue;
            const Times t{run.real_accumulated_time / static_cast<double>(run.iterations),
                          run.cpu_accumulated_time / static_cast<double>(run.iterations)};
            // With aggregates only on the command line the repetitions never reach a reporter.
            if (run.run_type == Run::RT_Iteration)
                samples_[run.run_name.str()].push_back(t);
            else if (run.aggregate_name == "median")
                reportedMedians_[run.run_name.str()] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median over the repetitions of `name` ("BM_Family/arg"); nullptr when it did not run.
    const Times* Find(const std::string& name) const {
        auto it = medians_.find(name);
        if (it != medians_.end()) return &it->second;
        auto samples = samples_.find(name);
        if (samples != samples_.end()) return &(medians_[name] = Median(samples->second));
        auto reported = reportedMedians_.find(name);
        return reported == reportedMedians_.end() ? nullptr : &reported->second;
    }

private:
    static Times Median(std::vector<Times> samples) {
        auto middle = [&](double Times::*field) {
            std::vector<double> v;
            for (const Times& t : samples) v.push_back(t.*field);
            std::sort(v.begin(), v.end());
            const size_t n = v.size();
            return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        };
        return {middle(&Times::real), middle(&Times::cpu)};
    }

    std::map<std::string, std::vector<Times>> samples_;
    std::map<std::string, Times> reportedMedians_;
    mutable std::map<std::string, Times> medians_;
};

// Runs the benchmarks of the program (five interleaved repetitions unless the command line sets
// repetitions or interleaving), then `printRatios`.
inline int RunWithMedians(int argc, char** argv,
                          const std::function<void(const MedianReporter&)>& printRatios) {
    std::vector<char*> args(argv, argv + argc);
    auto given = [&](const char* flag) {
        return std::any_of(args.begin(), args.end(), [&](const char* a) { return std::strstr(a, flag); });
    };
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (!given("--benchmark_repetitions")) args.push_back(repetitions);
    if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleaving);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
